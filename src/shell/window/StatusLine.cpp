#include "shell/window/StatusLine.h"

#include "app/WalkthroughActions.h"
#include "modes/ModeSwitch.h"
#include "shell/window/ElidingLabel.h"
#include "texts/RunStatusText.h"
#include "texts/WalkthroughStatus.h"
#include "walkthroughs/RunSide.h"
#include "walkthroughs/WalkthroughList.h"

#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QSlider>
#include <QStatusBar>
#include <QToolTip>

namespace {

// How long the step time stays in the status bar after a move of the speed
// slider made without the pointer on it.
constexpr int speedMessageMs = 2000;
// Long enough to read a long path.
constexpr int savedPictureMessageMs = 10000;

} // namespace

StatusLine::StatusLine(QMainWindow& window, const WalkthroughList& walkthroughs,
                       const WalkthroughActions& stepping, QSlider& speedSlider,
                       const WalkthroughStatus& status)
    : m_window(window), m_walkthroughs(walkthroughs), m_speedSlider(speedSlider), m_status(status),
      m_statusLabel(new ElidingLabel(&window)) {
    m_statusLabel->setObjectName(QStringLiteral("walkthroughStatus"));
    window.statusBar()->addWidget(m_statusLabel, 1);
    // "pozastaveno" stands at the right end while the walkthrough is paused.
    auto* pauseLabel = new QLabel(stepping.statusText(), &window);
    window.statusBar()->addPermanentWidget(pauseLabel);
    QObject::connect(&stepping, &WalkthroughActions::statusTextChanged, pauseLabel,
                     &QLabel::setText);
    // The picture writes the slider's new hint first.
    QObject::connect(&speedSlider, &QSlider::valueChanged, &window, [this] { showSpeed(); });
}

QString StatusLine::walkthroughText() const {
    return m_statusLabel->text();
}

void StatusLine::showWalkthroughs() {
    m_statusLabel->setText(statusText());
}

void StatusLine::showSavedPicture(const QString& path) {
    //: %1 is the file's path.
    m_window.statusBar()->showMessage(
        tr("Obrázek uložen do souboru „%1“").arg(QDir::toNativeSeparators(path)),
        savedPictureMessageMs);
}

void StatusLine::retranslate() {
    showWalkthroughs();
}

QString StatusLine::statusText() const {
    if (m_modes == nullptr || m_modes->current() == nullptr) {
        return walkthroughsStatus();
    }
    const QString mode = m_modes->announcement();
    const auto current = m_status.current();
    if (!current || !m_modes->shows(*current)) {
        return mode;
    }
    return mode + QStringLiteral(" · ") + walkthroughsStatus();
}

// Once the animated run has taken a step, it says what it has counted, and
// at its end its result, until another walkthrough starts.
QString StatusLine::walkthroughsStatus() const {
    const SortRun& run = m_walkthroughs.run().model();
    if (m_status.current() == Walkthrough::Run && run.stepsTaken() > 0) {
        return RunStatusText::of(run);
    }
    return m_status.text();
}

void StatusLine::showSpeed() {
    const QString text = m_speedSlider.toolTip();
    if (m_speedSlider.isSliderDown()) {
        QToolTip::showText(QCursor::pos(), text, &m_speedSlider);
    }
    m_window.statusBar()->showMessage(text, m_speedSlider.underMouse() ? 0 : speedMessageMs);
}
