/*
 * Lets through the rows of a ResultsTableModel that match the chosen class and days; each setter
 * stores its condition and has the rows tested again.
 */
#include "shell/results/ResultsFilter.h"

#include "shell/results/ResultsTableModel.h"

ResultsFilter::ResultsFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    // Sorting compares the values the model gives under its own sort role, not the displayed
    // texts.
    setSortRole(ResultsTableModel::sortRole);
    setSortLocaleAware(true);
}

void ResultsFilter::setClassName(std::optional<QString> className) {
    m_className = std::move(className);
    invalidateRowsFilter();
}

void ResultsFilter::setDays(QDate from, QDate to) {
    m_from = from;
    m_to = to;
    invalidateRowsFilter();
}

bool ResultsFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    (void)sourceParent;
    // The cast is unchecked: the source model must be a ResultsTableModel.
    const auto* table = static_cast<const ResultsTableModel*>(sourceModel());
    const ResultRecord& record = table->record(sourceRow);
    const QDate day = record.finished.date();
    // No class chosen differs from an empty class name, which matches only pupils without a class.
    // An invalid date leaves that end of the range open.
    return (!m_className || record.pupil.className == *m_className) &&
           (!m_from.isValid() || day >= m_from) && (!m_to.isValid() || day <= m_to);
}
