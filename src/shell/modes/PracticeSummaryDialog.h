#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The practice's summary at the run's end: the score per kind of question
// and the time taken, as text that can be selected or copied whole, in
// letters as large as the question's at the zoom, the dialog as large as
// the text needs.
class PracticeSummaryDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(PracticeSummaryDialog)

  public:
    explicit PracticeSummaryDialog(QWidget* parent = nullptr);

    void setSummary(const QString& summary);
    QString summary() const;
    QPushButton* copyButton() const { return m_copy; }
    void retranslate();
    void setZoomPercent(int percent);

  private:
    void fitText();

    QPlainTextEdit* m_text;
    QPushButton* m_copy;
    QPushButton* m_close;
};
