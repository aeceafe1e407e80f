#include "shell/modes/PracticeSummaryDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
}

void PracticeSummaryDialog::setSummary(const QString& summary) {
    m_text->setPlainText(summary);
}

QString PracticeSummaryDialog::summary() const {
    return m_text->toPlainText();
}

void PracticeSummaryDialog::retranslate() {
    setWindowTitle(tr("Výsledek procvičování"));
    m_copy->setText(tr("&Kopírovat"));
    m_close->setText(tr("&Zavřít"));
}
