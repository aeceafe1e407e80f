#pragma once

#include "results/ResultRecord.h"

#include <QDialog>

#include <vector>

class ElidingLabel;
class QComboBox;
class QDateEdit;
class QLabel;
class QPrinter;
class QPushButton;
class QTableView;
class ResultsFilter;
class ResultsTableModel;

// "Výsledky třídy": every record in the results folder (or a folder the
// teacher chooses) in a table sorted by any column and filtered by class and
// by days; the files that could not be read named in one line under it. The
// records shown go out as CSV for the gradebook (one row per pupil, the
// first attempts) or whole (one row per record), or printed.
class ClassResultsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ClassResultsDialog(QWidget* parent);
    ~ClassResultsDialog() override;

    // Reads the folder afresh: the table, the classes and the days it holds.
    void readFolder(const QString& folder);
    QString folder() const { return m_folder; }

    // The records the table shows now, as filtered, oldest first.
    std::vector<ResultRecord> shownRecords() const;
    enum class Export { PerPupil, AllRecords };
    // Writes the records shown; false, with nothing written, when the file
    // cannot be.
    bool exportTo(const QString& path, Export what) const;
    // The table as shown, as a document to print.
    QString printedTable() const;

    ResultsTableModel& table() const { return *m_table; }
    ResultsFilter& filter() const { return *m_filter; }
    QTableView& view() const { return *m_view; }
    QComboBox& classChoice() const { return *m_classChoice; }
    QDateEdit& fromDay() const { return *m_from; }
    QDateEdit& toDay() const { return *m_to; }
    QString problemsText() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void layOut();
    void retranslate();
    void fillClasses();
    void fillDays();
    void showDays();
    void applyFilter();
    void chooseFolder();
    void chooseExport(Export what);
    void print();

    QString m_folder;
    QStringList m_problems;
    ResultsTableModel* m_table;
    ResultsFilter* m_filter;
    QLabel* m_folderLabel;
    QPushButton* m_folderButton;
    QLabel* m_classLabel;
    QComboBox* m_classChoice;
    QLabel* m_fromLabel;
    QDateEdit* m_from;
    QLabel* m_toLabel;
    QDateEdit* m_to;
    QTableView* m_view;
    ElidingLabel* m_problemsLine;
    QLabel* m_noResultsLine;
    QPushButton* m_perPupilButton;
    QPushButton* m_allRecordsButton;
    QPushButton* m_printButton;
    QPushButton* m_closeButton;
};
