/*
 * Keeps a practice's summary in a read-only text field and sizes the dialog to it. The field holds
 * the only copy of the text: copying and measuring both read it back through summary(). A new text
 * and a new zoom each end in fitText(), so they may come in either order.
 */
#include "shell/modes/PracticeSummaryDialog.h"

#include "shell/modes/QuestionBar.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

PracticeSummaryDialog::PracticeSummaryDialog(QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit), m_copy(new QPushButton),
      m_close(new QPushButton) {
    setObjectName(QStringLiteral("practiceSummaryDialog"));
    m_text->setObjectName(QStringLiteral("practiceSummaryText"));
    m_copy->setObjectName(QStringLiteral("practiceSummaryCopy"));
    m_text->setReadOnly(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_copy, QDialogButtonBox::ActionRole);
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    m_close->setDefault(true);
    connect(m_copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(summary()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    retranslate();
    // Comes after the layout is filled, because fitText() ends in adjustSize(), which takes its
    // size from the layout.
    setZoomPercent(100);
}

void PracticeSummaryDialog::setSummary(const QString& summary) {
    m_text->setPlainText(summary);
    fitText();
}

void PracticeSummaryDialog::setZoomPercent(int percent) {
    m_text->setFont(QuestionBar::questionFont(percent));
    fitText();
}

// Room for the longest line and every line, with the text's frame and
// margins around them; a smaller screen shows scroll bars.
void PracticeSummaryDialog::fitText() {
    const QFontMetrics metrics(m_text->font());
    const QStringList lines = summary().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Frame and document margin count on both sides; one average character is added to spare.
    const int around = 2 * (m_text->frameWidth() + int(m_text->document()->documentMargin())) +
                       metrics.averageCharWidth();
    // One line more than the text has: three lines at a spacing of 30 pixels get 120, plus the
    // surroundings. An empty text splits into one empty line, so it still gets two.
    const QSize needed(widest + around, int(lines.size() + 1) * metrics.lineSpacing() + around);
    // Each side is capped by itself at 80 % of the screen's free area.
    m_text->setMinimumSize(needed.boundedTo(screen()->availableGeometry().size() * 0.8));
    adjustSize();
}

QString PracticeSummaryDialog::summary() const {
    return m_text->toPlainText();
}

void PracticeSummaryDialog::retranslate() {
    setWindowTitle(tr("Výsledek procvičování"));
    m_copy->setText(tr("&Kopírovat"));
    m_close->setText(tr("&Zavřít"));
}
