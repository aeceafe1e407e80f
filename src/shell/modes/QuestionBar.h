#pragma once

#include "modes/PracticeView.h"

#include <QFont>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

// The bar under the picture in which the practice asks its question: the
// question in letters large enough for a projector, growing with the zoom;
// beside it the way to answer (Ano / Ne, a field for the numbers, or the
// chart itself) or the button that goes on; under it what became of the last
// answer; at its right end the score. Its height stays the same from
// question to question. The question label's name is the question, which
// tells a screen reader.
class QuestionBar : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(QuestionBar)

  public:
    // How the question standing is answered, as the practice asks it.
    using Answering = PracticeView::Answering;

    explicit QuestionBar(QWidget* parent = nullptr);

    void ask(const QString& question, Answering answering);
    Answering answering() const { return m_answering; }
    void showFeedback(const QString& feedback);
    void showScore(const QString& score);
    // The right numbers written into the field, which then takes no more.
    void showRightNumbers(const QString& numbers);
    QString question() const;
    QString feedback() const;
    QString score() const;

    // Told of an answer given in the bar, and of the button that goes on.
    void setYesNoHandler(std::function<void(bool yes)> handler) { m_yesNo = std::move(handler); }
    void setNumbersHandler(std::function<void(const QString& text)> handler) {
        m_numbers = std::move(handler);
    }
    void setContinueHandler(std::function<void()> handler) { m_continue = std::move(handler); }
    // The keyboard focus to where the answer is given.
    void focusAnswer();

    QLabel* questionLabel() const { return m_question; }
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    QLineEdit* numbersField() const { return m_numbersField; }
    QPushButton* numbersButton() const { return m_numbersButton; }
    QPushButton* continueButton() const { return m_continueButton; }

    void retranslate();
    void setZoomPercent(int percent);
    static int heightAt(int zoomPercent);
    static QFont questionFont(int zoomPercent);
    static QFont feedbackFont(int zoomPercent);

    // Pixel heights of the characters at 100 %.
    static constexpr int questionPixels = 22;
    static constexpr int feedbackPixels = 15;

  private:
    void submitNumbers();

    QLabel* m_question;
    QLabel* m_feedback;
    QLabel* m_score;
    QPushButton* m_yes;
    QPushButton* m_no;
    QLineEdit* m_numbersField;
    QPushButton* m_numbersButton;
    QPushButton* m_continueButton;
    // The keys that answer Ano and Ne at once, wherever the focus is.
    QAction* m_yesKey;
    QAction* m_noKey;
    Answering m_answering = Answering::Continue;
    std::function<void(bool)> m_yesNo;
    std::function<void(const QString&)> m_numbers;
    std::function<void()> m_continue;
};
