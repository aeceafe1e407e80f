#include "shell/modes/QuestionBar.h"

#include "shell/window/ZoomSteps.h"

#include <QAction>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Around the text, at 100 %.
constexpr int barMargin = 4;

} // namespace

QuestionBar::QuestionBar(QWidget* parent)
    : QWidget(parent), m_question(new QLabel), m_feedback(new QLabel), m_score(new QLabel),
      m_yes(new QPushButton), m_no(new QPushButton), m_numbersField(new QLineEdit),
      m_numbersButton(new QPushButton), m_continueButton(new QPushButton),
      m_yesKey(new QAction(this)), m_noKey(new QAction(this)) {
    setObjectName(QStringLiteral("questionBar"));
    m_question->setObjectName(QStringLiteral("practiceQuestion"));
    m_feedback->setObjectName(QStringLiteral("practiceFeedback"));
    m_score->setObjectName(QStringLiteral("practiceScore"));
    m_yes->setObjectName(QStringLiteral("practiceYes"));
    m_no->setObjectName(QStringLiteral("practiceNo"));
    m_numbersField->setObjectName(QStringLiteral("practiceNumbers"));
    m_numbersButton->setObjectName(QStringLiteral("practiceAnswerNumbers"));
    m_continueButton->setObjectName(QStringLiteral("practiceContinue"));
    for (QLabel* label : {m_question, m_feedback, m_score}) {
        label->setTextFormat(Qt::PlainText);
    }
    m_question->setWordWrap(true);
    m_feedback->setWordWrap(true);
    m_score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Enter on a focused button answers with it, as in a dialog.
    for (QPushButton* button : {m_yes, m_no, m_numbersButton, m_continueButton}) {
        button->setAutoDefault(true);
    }
    auto* answers = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{m_yes, m_no, m_numbersField,
                                                            m_numbersButton, m_continueButton}) {
        answers->addWidget(control);
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_question, 0, 0);
    layout->addLayout(answers, 0, 1);
    layout->addWidget(m_score, 0, 2);
    layout->addWidget(m_feedback, 1, 0, 1, 3);
    layout->setColumnStretch(0, 1);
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
}

void QuestionBar::showFeedback(const QString& feedback) {
    m_feedback->setText(feedback);
    m_feedback->setAccessibleName(feedback);
}

void QuestionBar::showScore(const QString& score) {
    m_score->setText(score);
}

void QuestionBar::showRightNumbers(const QString& numbers) {
    m_numbersField->setText(numbers);
    m_numbersField->setReadOnly(true);
    m_numbersField->setVisible(true);
    m_numbersButton->hide();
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
}

QFont QuestionBar::questionFont(int zoomPercent) {
    return ZoomSteps::windowFontAt(questionPixels, zoomPercent);
}

QFont QuestionBar::feedbackFont(int zoomPercent) {
    return ZoomSteps::windowFontAt(feedbackPixels, zoomPercent);
}

// Two lines of the question and two of what became of the answer.
int QuestionBar::heightAt(int zoomPercent) {
    const int padding = ZoomSteps::pixelsAt(barMargin, zoomPercent);
    return 2 * QFontMetrics(questionFont(zoomPercent)).lineSpacing() +
           2 * QFontMetrics(feedbackFont(zoomPercent)).lineSpacing() + 3 * padding;
}

void QuestionBar::setZoomPercent(int percent) {
    const QFont large = questionFont(percent);
    m_question->setFont(large);
    for (QWidget* control : std::initializer_list<QWidget*>{m_yes, m_no, m_numbersField,
                                                            m_numbersButton, m_continueButton}) {
        control->setFont(large);
    }
    m_feedback->setFont(feedbackFont(percent));
    m_score->setFont(feedbackFont(percent));
    const int padding = ZoomSteps::pixelsAt(barMargin, percent);
    layout()->setContentsMargins(padding, padding, padding, padding);
    layout()->setSpacing(padding);
    m_numbersField->setMinimumWidth(QFontMetrics(large).horizontalAdvance(QLatin1Char('9')) * 22);
    setFixedHeight(heightAt(percent));
}
