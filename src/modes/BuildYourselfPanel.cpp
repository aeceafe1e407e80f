/*
 * Shows the exercise's message above three buttons in a small panel laid over the picture. It
 * decides nothing itself: clicks go to the handlers it was given and key events to the caller's
 * filter first. The buttons have no text until retranslate is called, and the place and font come
 * from layOut, which must be called again when the zoom or the exercise changes.
 */
#include "modes/BuildYourselfPanel.h"

#include "picture/PictureZoom.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

// Under the chart's third column, which has blocks in its first three rows
// only, and under the listing.
constexpr QRect chartPanelArea{254, 300, 104, 262};
constexpr QRect listingPanelArea{362, 384, 194, 178};
// Like the two areas above, measured at zoom 1.
constexpr int panelFontPixels = 11;

} // namespace

BuildYourselfPanel::BuildYourselfPanel(QWidget& picture, Handlers handlers, QObject& keyFilter)
    : QWidget(&picture), m_messageLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("buildYourselfPanel"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_messageLabel->setObjectName(QStringLiteral("buildYourselfMessage"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A listing line quoted in a hint may contain a less-than sign, which must not be read as
    // markup.
    m_messageLabel->setTextFormat(Qt::PlainText);
    // The label takes all the spare height, which keeps the buttons at the bottom.
    layout->addWidget(m_messageLabel, 1);
    m_checkButton = addButton("buildCheckButton", std::move(handlers.check), keyFilter);
    m_hintButton = addButton("buildHintButton", std::move(handlers.hint), keyFilter);
    m_leaveButton = addButton("buildLeaveButton", std::move(handlers.leave), keyFilter);
    installEventFilter(&keyFilter);
    hide();
}

// Needs the panel's layout to exist already; the order of the calls is the order from top to
// bottom.
QPushButton* BuildYourselfPanel::addButton(const char* name, std::function<void()> handler,
                                           QObject& keyFilter) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, std::move(handler));
    button->installEventFilter(&keyFilter);
    layout()->addWidget(button);
    return button;
}

QString BuildYourselfPanel::message() const {
    return m_messageLabel->text();
}

void BuildYourselfPanel::showMessage(const QString& text) {
    m_messageLabel->setText(text);
    // A screen reader is told of the new text by the event below, as the focus does not move to
    // the label.
    m_messageLabel->setAccessibleName(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(m_messageLabel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// The buttons' texts are translated with the exercises' own.
void BuildYourselfPanel::retranslate() {
    m_checkButton->setText(QCoreApplication::translate("BuildYourselfMode", "Zkontrolovat"));
    m_hintButton->setText(QCoreApplication::translate("BuildYourselfMode", "Nápověda (H)"));
    m_leaveButton->setText(QCoreApplication::translate("BuildYourselfMode", "Konec (Esc)"));
}

void BuildYourselfPanel::layOut(bool underListing, double zoom, const QFont& pictureFont) {
    setGeometry(PictureZoom::zoomed(underListing ? listingPanelArea : chartPanelArea, zoom));
    QFont font = pictureFont;
    // Rounded to whole pixels: at a zoom of 1.5, 11 becomes 16.5 and then 17.
    font.setPixelSize(static_cast<int>(std::lround(panelFontPixels * zoom)));
    setFont(font);
}
