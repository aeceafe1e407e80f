#pragma once

#include "model/ProgramFault.h"

#include <QDialog>

class QCheckBox;
class QListWidget;

// The teacher's choice of the fault to plant: the six faults by number, the
// one in force chosen. What each fault is shows only when the teacher asks
// for it, so that a class watching the projector is not told the answer.
// Nothing of the choice shows in the picture.
class FaultDialog : public QDialog {
    Q_OBJECT

  public:
    explicit FaultDialog(QWidget* parent);

    void setFault(ProgramFault fault);
    ProgramFault fault() const;
    QListWidget* list() const { return m_list; }
    QCheckBox* descriptionSwitch() const { return m_descriptionSwitch; }

  private:
    static QString itemText(int number, bool described);
    void showDescriptions(bool shown);
    void fitListWidth();

    QListWidget* m_list;
    QCheckBox* m_descriptionSwitch;
};
