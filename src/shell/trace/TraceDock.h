#pragma once

#include <QDockWidget>

class QCheckBox;
class QTableView;
class WalkthroughList;
class TraceTableModel;

// "Trasovací tabulka": the run's trace table beside the picture, as a dock
// that can be floated or closed. Its current row follows the run and stays
// in view; choosing a row, by the mouse or by the arrow, page, Home and End
// keys while the table has the focus, takes the run to that step (the
// automatic steps pause), so that the table is a time line of the run. A
// switch shows a row per pass instead, and choosing a pass goes to its end.
class TraceDock : public QDockWidget {
    Q_OBJECT

  public:
    TraceDock(WalkthroughList& walkthroughs, QWidget* parent);

    QTableView* table() const { return m_table; }
    TraceTableModel& model() const { return *m_model; }
    QCheckBox* passSwitch() const { return m_passSwitch; }

    // After every event of the run: the rows follow it, unless what the run
    // did is not to be shown.
    void walkthroughEvent(bool runShown = true);
    // Writes its texts in the language in force.
    void retranslate();

    // Room for the first columns beside the picture; the rest scrolls.
    static constexpr int preferredWidth = 480;
    QSize sizeHint() const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showByPasses(bool byPasses);
    void rowChosen(int row);
    void followRun();
    void chooseRow(int row);

    WalkthroughList& m_walkthroughs;
    TraceTableModel* m_model;
    QTableView* m_table;
    QCheckBox* m_passSwitch;
    // Set while the table moves its current row after the run, which takes
    // the run nowhere.
    bool m_following = false;
};
