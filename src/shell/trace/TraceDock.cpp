#include "shell/trace/TraceDock.h"

#include "shell/trace/TraceTableModel.h"
#include "walkthroughs/RunSide.h"
#include "walkthroughs/WalkthroughList.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The keys that move through the rows; while the table has the focus they
// are its own and not the walkthrough's.
bool isRowKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return key.modifiers() == Qt::NoModifier;
    default:
        return false;
    }
}

} // namespace

TraceDock::TraceDock(WalkthroughList& walkthroughs, QWidget* parent)
    : QDockWidget(parent), m_walkthroughs(walkthroughs),
      m_model(new TraceTableModel(walkthroughs.run().model(), this)), m_table(new QTableView),
      m_passSwitch(new QCheckBox) {
    setObjectName(QStringLiteral("traceDock"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_table->setObjectName(QStringLiteral("traceTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Sized once for their headers when the columns change: a column fitted
    // to its contents at every step would read every row again.
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(m_model, &QAbstractItemModel::modelReset, m_table,
            [this] { m_table->resizeColumnsToContents(); });
    m_table->setWordWrap(false);
    m_table->installEventFilter(this);
    m_passSwitch->setObjectName(QStringLiteral("tracePassSwitch"));
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_passSwitch);
    layout->addWidget(m_table);
    setWidget(content);
    connect(m_passSwitch, &QCheckBox::toggled, this, &TraceDock::showByPasses);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rowChosen(current.row()); });
    retranslate();
    walkthroughEvent();
}

QSize TraceDock::sizeHint() const {
    return {preferredWidth, QDockWidget::sizeHint().height()};
}

void TraceDock::walkthroughEvent(bool runShown) {
    m_model->setRunShown(runShown);
    m_model->refresh();
    m_table->setEnabled(m_walkthroughs.canMoveRun());
    followRun();
}

// The current row is the run's step, in view; the table's own moves take
// the run there.
void TraceDock::followRun() {
    m_following = true;
    const int row = m_model->currentRow();
    if (row < 0) {
        m_table->selectionModel()->clear();
    } else {
        const QModelIndex current = m_model->index(row, 0);
        m_table->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
        m_table->scrollTo(current);
    }
    m_following = false;
}

void TraceDock::rowChosen(int row) {
    if (m_following || row < 0) {
        return;
    }
    m_walkthroughs.moveRunTo(m_model->stepOfRow(row));
}

void TraceDock::showByPasses(bool byPasses) {
    m_model->setRows(byPasses ? TraceTableModel::Rows::Passes : TraceTableModel::Rows::Steps);
    followRun();
}

void TraceDock::retranslate() {
    setWindowTitle(tr("Trasovací tabulka"));
    m_passSwitch->setText(tr("Po průchodech"));
    // No access letter: Alt with a letter opens the menus.
    m_passSwitch->setToolTip(
        tr("Jeden řádek za každý průchod polem, jak jej píše učitel na tabuli"));
    m_table->setAccessibleName(tr("Trasovací tabulka výpočtu"));
    m_table->setAccessibleDescription(
        tr("Řádek za každý krok výpočtu; výběr řádku přenese výpočet do tohoto kroku"));
    m_model->retranslate();
}

void TraceDock::chooseRow(int row) {
    if (row >= 0 && row < m_model->rowCount()) {
        m_table->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                   QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    }
}

// The table keeps its movement keys while it has the focus; Home and End go
// to the first and the last row, as the arrows and pages go through rows.
bool TraceDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_table) {
        return QDockWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return QDockWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride && isRowKey(*key)) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && key->modifiers() == Qt::NoModifier &&
        (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
        chooseRow(key->key() == Qt::Key_Home ? 0 : m_model->rowCount() - 1);
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}
