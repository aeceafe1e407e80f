#include "shell/window/StatusLine.h"

#include "app/TForm1.h"
#include "app/WalkthroughActions.h"
#include "texts/RunStatusText.h"
#include "texts/SpeedHint.h"
#include "texts/WalkthroughStatus.h"

#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolTip>

namespace {

// How long the step time stays in the status bar after a move of the speed
// slider made without the pointer on it.
constexpr int speedMessageMs = 2000;
// Long enough to read a long path.
constexpr int savedPictureMessageMs = 10000;

} // namespace

StatusLine::StatusLine(QMainWindow& window, TForm1& picture, const WalkthroughStatus& walkthroughs)
    : m_window(window), m_picture(picture), m_walkthroughs(walkthroughs),
      m_statusLabel(new QLabel(&window)) {
    window.statusBar()->addWidget(m_statusLabel, 1);
    // "pozastaveno" stands at the right end while the walkthrough is paused.
    const WalkthroughActions* stepping = picture.walkthroughActions();
    auto* pauseLabel = new QLabel(stepping->statusText(), &window);
    window.statusBar()->addPermanentWidget(pauseLabel);
    QObject::connect(stepping, &WalkthroughActions::statusTextChanged, pauseLabel,
                     &QLabel::setText);
    QObject::connect(picture.TrackBar2, &QSlider::valueChanged, &window, [this] { showSpeed(); });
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
    describeControls();
    showWalkthroughs();
}

// The status bar shows a control's hint while the pointer is over it.
void StatusLine::describeControls() {
    TForm1& form = m_picture;
    const std::initializer_list<QWidget*> hinted = {form.Button1,  form.Button2, form.Button3,
                                                    form.Button4,  form.Button5, form.Label2,
                                                    form.CheckBox1};
    for (QWidget* control : hinted) {
        control->setStatusTip(control->toolTip());
    }
    // The tooltip of the construction's step button is a bare "*"; the status
    // bar says what the button does.
    form.Button6->setStatusTip(tr("Přidá do vývojového diagramu další blok"));
    form.TrackBar1->setStatusTip(tr("Kolik čísel se třídí: 2 až 10"));
    form.Memo1->setStatusTip(
        tr("Poznámky: delší text posouvá kolečko myši, šipky a klávesy PgUp a PgDn"));
    form.TrackBar2->setToolTip(SpeedHint::description(form.TrackBar2->value()));
    form.TrackBar2->setStatusTip(form.TrackBar2->toolTip());
}

// Once the animated run has taken a step, it says what it has counted, and
// at its end its result, until another walkthrough starts.
QString StatusLine::statusText() const {
    if (m_walkthroughs.current() == Walkthrough::Run && m_picture.sortRun().stepsTaken() > 0) {
        return RunStatusText::of(m_picture.sortRun());
    }
    return m_walkthroughs.text();
}

void StatusLine::showSpeed() {
    QSlider* slider = m_picture.TrackBar2;
    const QString text = SpeedHint::description(slider->value());
    slider->setToolTip(text);
    slider->setStatusTip(text);
    if (slider->isSliderDown()) {
        QToolTip::showText(QCursor::pos(), text, slider);
    }
    m_window.statusBar()->showMessage(text, slider->underMouse() ? 0 : speedMessageMs);
}
