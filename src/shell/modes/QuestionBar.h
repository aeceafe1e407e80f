#pragma once

#include "modes/PracticeView.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The bar under the picture in which the practice asks its question: the
// question in letters large enough for a projector, growing with the zoom;
// beside it, or under it when the room is narrow, the way to answer (Ano /
// Ne, a field for the numbers, or the chart itself) or the button that goes
// on, and the score; under them a wrong array typed above the right one, and
// what became of the last answer, in letters as large as the question's.
// Its texts wrap, so that none makes the window wider, and the bar is as
// high as they need, never lower than two lines of the question and two of
// the explanation, so that it keeps its height from question to question
// while they fit. The question label's name is the question, which tells a
// screen reader.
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
    // The numbers typed stay in the field, which then takes no more, and
    // stand above the right ones, the numbers that differ marked; nothing
    // when both are empty.
    void showNumbersCompared(const std::vector<int>& typed, const std::vector<int>& right);
    QString question() const;
    QString feedback() const;
    QString score() const;

    // Told of an answer given in the bar, and of the button that goes on.
    void setYesNoHandler(std::function<void(bool yes)> handler) { m_yesNo = std::move(handler); }
    void setNumbersHandler(std::function<void(const QString& text)> handler) {
        m_numbers = std::move(handler);
    }
    void setContinueHandler(std::function<void()> handler) { m_continue = std::move(handler); }
    // Told when the bar's height changed, so that the window can make room.
    void setHeightChangedHandler(std::function<void()> handler) {
        m_heightChanged = std::move(handler);
    }
    // The keyboard focus to where the answer is given.
    void focusAnswer();

    QLabel* questionLabel() const { return m_question; }
    QLabel* comparisonLabel() const { return m_comparison; }
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    QLineEdit* numbersField() const { return m_numbersField; }
    QPushButton* numbersButton() const { return m_numbersButton; }
    QPushButton* continueButton() const { return m_continueButton; }

    void retranslate();
    void setZoomPercent(int percent);
    // The least height of the bar at a zoom, which it keeps while its texts
    // fit.
    static int heightAt(int zoomPercent);
    // The most the bar takes on its screen: what the screen leaves under the
    // menu, the status bar, the caption and a strip of the picture, so that
    // the window stays within a small screen at the largest zoom; the texts
    // beyond it are cut.
    int mostHeight() const;
    // The bar's height at a zoom: as it is at its own, and grown or shrunk
    // with the picture at another.
    int heightFor(int zoomPercent) const;
    static QFont questionFont(int zoomPercent);
    static QFont scoreFont(int zoomPercent);

    // Pixel heights of the characters at 100 %.
    static constexpr int questionPixels = 22;
    static constexpr int scorePixels = 15;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    enum class Told { AtOnce, Later };

    void submitNumbers();
    void showComparison();
    // The answers beside the question, under it with the score beside them,
    // or under it with the score at the bar's foot.
    enum class Arrangement { Beside, AnswersUnder, ScoreUnder };
    void arrange();
    bool fitsBeside();
    Arrangement arrangementForRoom();
    void placeAnswersAndScore(Arrangement arrangement);
    void fitHeight(Told told);

    QGridLayout* m_grid;
    QWidget* m_answers;
    QLabel* m_question;
    QLabel* m_comparison;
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
    std::vector<int> m_typed;
    std::vector<int> m_right;
    int m_zoomPercent = 100;
    // The width the bar has, or is to have under the picture.
    int m_roomWidth;
    Arrangement m_arrangement = Arrangement::Beside;
    std::function<void()> m_heightChanged;
    std::function<void(bool)> m_yesNo;
    std::function<void(const QString&)> m_numbers;
    std::function<void()> m_continue;
};
