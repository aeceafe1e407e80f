#pragma once

#include "model/TraceRows.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QTextCursor;
class QTextDocument;

// A worksheet for a run's numbers, in the language in force: the finished
// flowchart beside its listing, the numbers, and a table with a row for each
// comparison the run makes (its pass, i, p[i], p[i-1], whether the pair is
// swapped, the array after it and zmena) left blank for the pupils, its
// header repeated on every page it continues on; then, from a page of its
// own so that it can be kept back, the same table filled in as the answer
// key. Each page carries its number; the first one names the pupil when
// one is given.
class Worksheet {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)

  public:
    // The numbers p[1..n] the run sorts, with the program's planted fault
    // if it has one: the chart shows it and the answer key follows it.
    explicit Worksheet(std::vector<int> numbers, ProgramFault fault = ProgramFault::None);

    const std::vector<ComparisonRow>& rows() const { return m_rows; }
    // Who the worksheet is for, named on its first page under the heading;
    // without a name, nobody is.
    void setPupil(const QString& name, const QString& className);
    // The line that names the pupil; empty without a name.
    QString pupilLine() const;
    // Prints the worksheet on the device's pages, each A4 page scaled to fit.
    void print(QPagedPaintDevice& device) const;
    // Writes it as a PDF file of A4 pages; on failure, the one line to show.
    std::optional<QString> writePdf(const QString& path) const;

    // The table's column headers.
    static QStringList headers();

  private:
    // The rows of the blank table and of the answer key that begin a page.
    struct TablePages {
        std::vector<std::size_t> blank;
        std::vector<std::size_t> key;
    };

    std::unique_ptr<QTextDocument> layOut() const;
    std::unique_ptr<QTextDocument> layOut(const TablePages& pages) const;
    static TablePages pageStarts(const QTextDocument& document);
    void writeFront(QTextCursor& cursor, double contentWidth) const;
    void writeTable(QTextCursor& cursor, bool filledIn,
                    const std::vector<std::size_t>& pageStarts) const;
    void insertTable(QTextCursor& cursor, std::size_t first, std::size_t end, bool filledIn,
                     bool onNewPage) const;

    std::vector<int> m_numbers;
    QString m_pupilName;
    QString m_pupilClass;
    std::vector<ComparisonRow> m_rows;
    QImage m_chart;
};
