#include "shell/modes/FaultDialog.h"

#include "texts/FaultTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

FaultDialog::FaultDialog(QWidget* parent) : QDialog(parent), m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("faultDialog"));
    setWindowTitle(tr("Vybrat chybu"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Chyba, kterou program dostane:"), this);
    label->setBuddy(m_list);
    layout->addWidget(label);
    for (int number = 1; number <= ProgramFaults::count; ++number) {
        m_list->addItem(QStringLiteral("%1. %2").arg(number).arg(
            FaultTexts::name(*ProgramFaults::fromNumber(number))));
    }
    m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void FaultDialog::setFault(ProgramFault fault) {
    m_list->setCurrentRow(std::max(ProgramFaults::number(fault), 1) - 1);
}

ProgramFault FaultDialog::fault() const {
    return ProgramFaults::fromNumber(m_list->currentRow() + 1).value_or(ProgramFault::None);
}
