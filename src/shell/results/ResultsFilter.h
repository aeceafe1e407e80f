#pragma once

#include <QDate>
#include <QSortFilterProxyModel>
#include <QString>

#include <optional>

// The class's table as the teacher filters it: the records of one class
// (all when none is chosen) finished between two days, both included,
// sorted by any column's value.
class ResultsFilter : public QSortFilterProxyModel {
  public:
    explicit ResultsFilter(QObject* parent = nullptr);

    // None: every class.
    void setClassName(std::optional<QString> className);
    void setDays(QDate from, QDate to);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    std::optional<QString> m_className;
    QDate m_from;
    QDate m_to;
};
