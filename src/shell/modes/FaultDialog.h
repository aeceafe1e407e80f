#pragma once

#include "model/ProgramFault.h"

#include <QDialog>

class QListWidget;

// The teacher's choice of the fault to plant: the six faults by number and
// name, the one in force chosen. Nothing of the choice shows in the picture.
class FaultDialog : public QDialog {
    Q_OBJECT

  public:
    explicit FaultDialog(QWidget* parent);

    void setFault(ProgramFault fault);
    ProgramFault fault() const;
    QListWidget* list() const { return m_list; }

  private:
    QListWidget* m_list;
};
