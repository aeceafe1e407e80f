#include "shell/modes/QuestionBar.h"

#include "picture/PictureZoom.h"
#include "shell/window/ZoomSteps.h"
#include "texts/NumberText.h"

#include <QAction>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace {

// Around the text, at 100 %.
constexpr int barMargin = 4;
// The question keeps at least this many characters of a line beside the
// answers; in less room the answers go under it.
constexpr int questionCharactersBeside = 30;
// The numbers field shows ten numbers of two digits beside the question,
// and scrolls when under it the room is narrow.
constexpr int fieldCharactersBeside = 22;
constexpr int fieldCharactersUnder = 6;

// One row of the comparison: its heading and the numbers, those that differ
// marked by a bold underline, which needs no colour to be seen.
QString comparisonRow(const QString& heading, const std::vector<int>& numbers,
                      const std::vector<int>& other) {
    QString row = QStringLiteral("<tr><td>%1&nbsp;</td>").arg(heading.toHtmlEscaped());
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const QString number = QString::number(numbers[k]);
        const bool differs = k >= other.size() || other[k] != numbers[k];
        row += QStringLiteral("<td align=\"right\">&nbsp;%1</td>")
                   .arg(differs ? QStringLiteral("<b><u>%1</u></b>").arg(number) : number);
    }
    return row + QStringLiteral("</tr>");
}

} // namespace

QuestionBar::QuestionBar(QWidget* parent)
    : QWidget(parent), m_grid(new QGridLayout(this)), m_answers(new QWidget),
      m_question(new QLabel), m_comparison(new QLabel), m_feedback(new QLabel), m_score(new QLabel),
      m_yes(new QPushButton), m_no(new QPushButton), m_numbersField(new QLineEdit),
      m_numbersButton(new QPushButton), m_continueButton(new QPushButton),
      m_yesKey(new QAction(this)), m_noKey(new QAction(this)),
      m_roomWidth(PictureZoom::pictureSize.width()) {
    setObjectName(QStringLiteral("questionBar"));
    m_question->setObjectName(QStringLiteral("practiceQuestion"));
    m_feedback->setObjectName(QStringLiteral("practiceFeedback"));
    m_comparison->setObjectName(QStringLiteral("practiceNumbersCompared"));
    m_score->setObjectName(QStringLiteral("practiceScore"));
    m_yes->setObjectName(QStringLiteral("practiceYes"));
    m_no->setObjectName(QStringLiteral("practiceNo"));
    m_numbersField->setObjectName(QStringLiteral("practiceNumbers"));
    m_numbersButton->setObjectName(QStringLiteral("practiceAnswerNumbers"));
    m_continueButton->setObjectName(QStringLiteral("practiceContinue"));
    for (QLabel* label : {m_question, m_feedback, m_score}) {
        label->setTextFormat(Qt::PlainText);
    }
    for (QLabel* label : {m_question, m_feedback, m_score}) {
        label->setWordWrap(true);
    }
    m_score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Ten numbers may be wider than a narrow bar: the comparison never widens
    // it, and its tooltip and name hold it whole.
    m_comparison->setTextFormat(Qt::RichText);
    m_comparison->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_comparison->hide();
    m_numbersField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Enter on a focused button answers with it, as in a dialog.
    for (QPushButton* button : {m_yes, m_no, m_numbersButton, m_continueButton}) {
        button->setAutoDefault(true);
    }
    auto* answers = new QHBoxLayout(m_answers);
    answers->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : std::initializer_list<QWidget*>{m_yes, m_no, m_numbersField,
                                                            m_numbersButton, m_continueButton}) {
        answers->addWidget(control);
    }
    m_grid->addWidget(m_question, 0, 0);
    m_grid->addWidget(m_answers, 0, 1);
    m_grid->addWidget(m_score, 0, 2);
    m_grid->addWidget(m_comparison, 2, 0, 1, 3);
    m_grid->addWidget(m_feedback, 3, 0, 1, 3);
    m_grid->setColumnStretch(0, 1);
    for (QAction* key : {m_yesKey, m_noKey}) {
        addAction(key);
    }
    const auto answer = [this](bool yes) {
        if (m_answering == Answering::YesNo && m_yesNo) {
            m_yesNo(yes);
        }
    };
    connect(m_yes, &QPushButton::clicked, this, [answer] { answer(true); });
    connect(m_no, &QPushButton::clicked, this, [answer] { answer(false); });
    connect(m_yesKey, &QAction::triggered, this, [answer] { answer(true); });
    connect(m_noKey, &QAction::triggered, this, [answer] { answer(false); });
    connect(m_numbersButton, &QPushButton::clicked, this, [this] { submitNumbers(); });
    connect(m_numbersField, &QLineEdit::returnPressed, this, [this] { submitNumbers(); });
    connect(m_continueButton, &QPushButton::clicked, this, [this] {
        if (m_continue) {
            m_continue();
        }
    });
    retranslate();
    ask({}, Answering::Continue);
    setZoomPercent(100);
}

void QuestionBar::submitNumbers() {
    if (m_answering == Answering::Numbers && !m_numbersField->isReadOnly() && m_numbers) {
        m_numbers(m_numbersField->text());
    }
}

// Only the controls of the way of answering are shown; the field stays shown
// after a wrong answer, with the right numbers in it.
void QuestionBar::ask(const QString& question, Answering answering) {
    m_answering = answering;
    m_question->setText(question);
    m_question->setAccessibleName(question);
    m_yes->setVisible(answering == Answering::YesNo);
    m_yesKey->setEnabled(answering == Answering::YesNo);
    m_noKey->setEnabled(answering == Answering::YesNo);
    m_no->setVisible(answering == Answering::YesNo);
    m_numbersField->setVisible(answering == Answering::Numbers);
    m_numbersButton->setVisible(answering == Answering::Numbers);
    m_continueButton->setVisible(answering == Answering::Continue);
    if (answering == Answering::Numbers) {
        m_numbersField->clear();
        m_numbersField->setReadOnly(false);
    }
    fitHeight(Told::AtOnce);
}

void QuestionBar::showFeedback(const QString& feedback) {
    m_feedback->setText(feedback);
    m_feedback->setAccessibleName(feedback);
    fitHeight(Told::AtOnce);
}

void QuestionBar::showScore(const QString& score) {
    m_score->setText(score);
    fitHeight(Told::AtOnce);
}

void QuestionBar::showNumbersCompared(const std::vector<int>& typed,
                                      const std::vector<int>& right) {
    m_typed = typed;
    m_right = right;
    if (!typed.empty()) {
        m_numbersField->setReadOnly(true);
        m_numbersField->setVisible(true);
        m_numbersButton->hide();
    }
    showComparison();
    fitHeight(Told::AtOnce);
}

// The places that differ are named, as the marks show them, for a screen
// reader and in the tooltip.
void QuestionBar::showComparison() {
    m_comparison->setVisible(!m_typed.empty());
    if (m_typed.empty()) {
        m_comparison->clear();
        m_comparison->setToolTip({});
        m_comparison->setAccessibleName({});
        return;
    }
    const QString typedHeading = tr("Vaše odpověď:");
    const QString rightHeading = tr("Správně:");
    m_comparison->setText(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">%1%2</table>")
                              .arg(comparisonRow(typedHeading, m_typed, m_right),
                                   comparisonRow(rightHeading, m_right, m_typed)));
    QStringList places;
    for (std::size_t k = 0; k < m_right.size(); ++k) {
        if (k >= m_typed.size() || m_typed[k] != m_right[k]) {
            places.append(QStringLiteral("p[%1]").arg(k + 1));
        }
    }
    const QString last = places.isEmpty() ? QString() : places.takeLast();
    //: The last two places that differ: "p[2] a p[4]".
    const QString differing = places.isEmpty() ? last : tr("%1 a %2").arg(places.join(", "), last);
    //: %1 the numbers typed, %2 the right ones, %3 the places where they differ.
    const QString whole =
        tr("Vaše odpověď: %1. Správně: %2. Liší se %3.")
            .arg(NumberText::write(m_typed), NumberText::write(m_right), differing);
    m_comparison->setToolTip(whole);
    m_comparison->setAccessibleName(whole);
}

QString QuestionBar::question() const {
    return m_question->text();
}

QString QuestionBar::feedback() const {
    return m_feedback->text();
}

QString QuestionBar::score() const {
    return m_score->text();
}

void QuestionBar::focusAnswer() {
    switch (m_answering) {
    case Answering::YesNo:
        m_yes->setFocus(Qt::OtherFocusReason);
        break;
    case Answering::Numbers:
        m_numbersField->setFocus(Qt::OtherFocusReason);
        break;
    case Answering::Continue:
        m_continueButton->setFocus(Qt::OtherFocusReason);
        break;
    case Answering::Block:
        break;
    }
}

void QuestionBar::retranslate() {
    m_yes->setText(tr("Ano (A)"));
    m_yesKey->setShortcut(QKeySequence(tr("A", "the key that answers yes")));
    m_no->setText(tr("Ne (N)"));
    m_noKey->setShortcut(QKeySequence(tr("N", "the key that answers no")));
    m_numbersField->setAccessibleName(tr("Čísla v poli"));
    m_numbersField->setPlaceholderText(tr("např. 9 7 5 3"));
    m_numbersButton->setText(tr("Odpovědět"));
    m_continueButton->setText(tr("Krok dál"));
    showComparison();
    fitHeight(Told::AtOnce);
}

QFont QuestionBar::questionFont(int zoomPercent) {
    return ZoomSteps::windowFontAt(questionPixels, zoomPercent);
}

QFont QuestionBar::scoreFont(int zoomPercent) {
    return ZoomSteps::windowFontAt(scorePixels, zoomPercent);
}

// Two lines of the question and two of what became of the answer.
int QuestionBar::heightAt(int zoomPercent) {
    const int padding = ZoomSteps::pixelsAt(barMargin, zoomPercent);
    return 4 * QFontMetrics(questionFont(zoomPercent)).lineSpacing() + 3 * padding;
}

int QuestionBar::heightFor(int zoomPercent) const {
    // The height fixed, which the layout gives the bar only later.
    const int fixed = minimumHeight();
    if (zoomPercent == m_zoomPercent) {
        return fixed;
    }
    return std::max(heightAt(zoomPercent), fixed * zoomPercent / m_zoomPercent);
}

// The texts as large as the question; the room grows with the picture.
void QuestionBar::setZoomPercent(int percent) {
    const QFont large = questionFont(percent);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_question, m_comparison, m_feedback, m_yes, m_no,
                                         m_numbersField, m_numbersButton, m_continueButton}) {
        control->setFont(large);
    }
    m_score->setFont(scoreFont(percent));
    const int padding = ZoomSteps::pixelsAt(barMargin, percent);
    m_grid->setContentsMargins(padding, padding, padding, padding);
    m_grid->setSpacing(padding);
    m_answers->layout()->setSpacing(padding);
    m_roomWidth = m_roomWidth * percent / m_zoomPercent;
    m_zoomPercent = percent;
    fitHeight(Told::AtOnce);
}

void QuestionBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size().width() != m_roomWidth) {
        m_roomWidth = event->size().width();
        fitHeight(Told::Later);
    }
}

// The answers beside the question when it keeps room enough for a line of
// words, else under it, and the score under them too when the room is
// narrower than the answers and the score side by side (a large zoom on a
// small screen, the trace table beside); the bar is never wider than its
// least arrangement needs.
void QuestionBar::arrange() {
    const Arrangement arrangement = arrangementForRoom();
    const QFontMetrics large(questionFont(m_zoomPercent));
    m_numbersField->setMinimumWidth(
        large.horizontalAdvance(QLatin1Char('9')) *
        (arrangement == Arrangement::Beside ? fieldCharactersBeside : fieldCharactersUnder));
    if (arrangement != m_arrangement) {
        m_arrangement = arrangement;
        placeAnswersAndScore(arrangement);
    }
    const QMargins margins = m_grid->contentsMargins();
    const int leastUnder =
        std::max(m_answers->minimumSizeHint().width(), m_score->minimumSizeHint().width());
    setMinimumWidth(margins.left() + margins.right() +
                    std::max(leastUnder, m_question->minimumSizeHint().width()));
}

QuestionBar::Arrangement QuestionBar::arrangementForRoom() {
    if (fitsBeside()) {
        return Arrangement::Beside;
    }
    const QFontMetrics large(questionFont(m_zoomPercent));
    m_numbersField->setMinimumWidth(large.horizontalAdvance(QLatin1Char('9')) *
                                    fieldCharactersUnder);
    const QMargins margins = m_grid->contentsMargins();
    const int sideBySide = margins.left() + margins.right() + m_answers->minimumSizeHint().width() +
                           m_grid->spacing() + m_score->minimumSizeHint().width();
    return m_roomWidth >= sideBySide ? Arrangement::AnswersUnder : Arrangement::ScoreUnder;
}

void QuestionBar::placeAnswersAndScore(Arrangement arrangement) {
    m_grid->removeWidget(m_answers);
    m_grid->removeWidget(m_score);
    switch (arrangement) {
    case Arrangement::Beside:
        m_grid->addWidget(m_answers, 0, 1);
        m_grid->addWidget(m_score, 0, 2);
        break;
    case Arrangement::AnswersUnder:
        m_grid->addWidget(m_answers, 1, 0, 1, 2);
        m_grid->addWidget(m_score, 1, 2);
        break;
    case Arrangement::ScoreUnder:
        m_grid->addWidget(m_answers, 1, 0, 1, 3);
        m_grid->addWidget(m_score, 4, 0, 1, 3);
        break;
    }
}

bool QuestionBar::fitsBeside() {
    const QFontMetrics large(questionFont(m_zoomPercent));
    m_numbersField->setMinimumWidth(large.horizontalAdvance(QLatin1Char('9')) *
                                    fieldCharactersBeside);
    const QMargins margins = m_grid->contentsMargins();
    const int besides = m_answers->sizeHint().width() + m_score->sizeHint().width() +
                        2 * m_grid->spacing() + margins.left() + margins.right();
    return m_roomWidth - besides >= large.averageCharWidth() * questionCharactersBeside;
}

// As high as the texts need at the bar's width, and at least the least
// height; the window is told at once of a change made by a text, and after
// the layout of a change made by a new width.
namespace {

// The menu, the status bar, the caption and a strip of the picture.
constexpr int roomAboveTheBar = 300;

} // namespace

int QuestionBar::mostHeight() const {
    return screen() != nullptr ? screen()->availableGeometry().height() - roomAboveTheBar
                               : QWIDGETSIZE_MAX;
}

void QuestionBar::fitHeight(Told told) {
    arrange();
    const int most = mostHeight();
    const int needed =
        std::min(most, std::max(heightAt(m_zoomPercent), m_grid->totalHeightForWidth(m_roomWidth)));
    if (needed == minimumHeight() && needed == maximumHeight()) {
        return;
    }
    setFixedHeight(needed);
    if (!m_heightChanged) {
        return;
    }
    if (told == Told::AtOnce) {
        m_heightChanged();
    } else {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_heightChanged) {
                    m_heightChanged();
                }
            },
            Qt::QueuedConnection);
    }
}
