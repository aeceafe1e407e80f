/*
 * Lists the program's faults in a dialog, one row each, and converts between rows, which count
 * from 0, and fault numbers, which count from 1. All row texts come from itemText, so the
 * constructor, the switch for descriptions and the measuring of the width agree on the wording. A
 * caller sets the fault before opening the dialog and reads it back once the dialog is accepted.
 */
#include "shell/modes/FaultDialog.h"

#include "model/TaughtProgram.h"
#include "texts/FaultTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

FaultDialog::FaultDialog(QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)), m_descriptionSwitch(new QCheckBox(this)) {
    setObjectName(QStringLiteral("faultDialog"));
    setWindowTitle(tr("Vybrat chybu"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Chyba, kterou program dostane:"), this);
    label->setBuddy(m_list);
    layout->addWidget(label);
    // Row r holds fault r + 1; showDescriptions, setFault and fault rely on this order, so the
    // rows must not be sorted or filtered.
    for (int number = 1; number <= ProgramFaults::count(); ++number) {
        m_list->addItem(itemText(number, false));
    }
    m_list->setCurrentRow(0);
    // A description longer than the screen is wide wraps instead.
    m_list->setWordWrap(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_list);
    m_descriptionSwitch->setObjectName(QStringLiteral("faultDescriptionSwitch"));
    m_descriptionSwitch->setText(tr("&Zobrazit popisy chyb"));
    m_descriptionSwitch->setToolTip(
        tr("Popisy prozradí, co je na programu špatně: nezapínejte je před třídou"));
    layout->addWidget(m_descriptionSwitch);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row confirms it at once, without a press of OK.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(m_descriptionSwitch, &QCheckBox::toggled, this, &FaultDialog::showDescriptions);
    layout->addWidget(buttons);
    fitListWidth();
}

QString FaultDialog::itemText(int number, bool described) {
    if (!described) {
        //: A fault by its number alone, in the teacher's choice.
        return tr("Chyba %1").arg(number);
    }
    // The number must belong to a fault, from 1 to count, because the result of fromNumber is used
    // without a check.
    return QStringLiteral("%1. %2").arg(number).arg(
        FaultTexts::name(*ProgramFaults::fromNumber(number)));
}

// Only the texts change, so the chosen row stays chosen.
void FaultDialog::showDescriptions(bool shown) {
    for (int row = 0; row < m_list->count(); ++row) {
        m_list->item(row)->setText(itemText(row + 1, shown));
    }
}

// Wide enough for the longest description from the start, so that the
// dialog keeps its size when they are shown, and no wider than the screen.
void FaultDialog::fitListWidth() {
    int widest = 0;
    for (int number = 1; number <= ProgramFaults::count(); ++number) {
        // Both wordings are measured, as either may be the longer one in a translation.
        for (const bool described : {false, true}) {
            widest = std::max(widest,
                              m_list->fontMetrics().horizontalAdvance(itemText(number, described)));
        }
    }
    // Room for what surrounds the text: with a frame of 1, a scroll bar of 16 and a focus margin
    // of 2, this is 2 + 16 + 8 + 8 = 34 pixels.
    const int chrome = 2 * m_list->frameWidth() +
                       m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       4 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    const QScreen* shown = screen();
    // Nine tenths of the usable width: on 1920 pixels the limit is 1728, so a list that would need
    // 1834 gets 1728 and its longest rows wrap.
    const int room = shown != nullptr ? shown->availableGeometry().width() * 9 / 10 : widest;
    m_list->setMinimumWidth(std::min(widest + chrome, room));
}

void FaultDialog::setFault(ProgramFault fault) {
    // Fault number 4 selects row 3; a number below 1 is raised to 1 and selects the first row.
    m_list->setCurrentRow(std::max(ProgramFaults::number(fault), 1) - 1);
}

ProgramFault FaultDialog::fault() const {
    // Without a current row the row is -1 and the number asked for is 0; a number that yields no
    // fault becomes None.
    return ProgramFaults::fromNumber(m_list->currentRow() + 1).value_or(ProgramFault::None);
}
