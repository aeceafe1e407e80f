#include "export/Worksheet.h"

#include "export/ChartExport.h"
#include "export/TraceExport.h"
#include "model/TraceRows.h"
#include "texts/ApplicationInfo.h"
#include "texts/NumberText.h"
#include "texts/TraceColumns.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The page's margin, and the chart's share of the width between the margins.
constexpr double marginCm = 1.5;
constexpr double chartShare = 0.85;
// The chart and listing drawn four times as fine as on the screen.
constexpr double worksheetChartScale = 4;
const QString chartResource = QStringLiteral("worksheet://chart.png");
// Room in a blank cell for a pupil's hand, in the screen's pixels.
constexpr double blankRowHeight = 26;
constexpr double screenDpi = 96;
constexpr std::uint32_t anySeed = 1;
constexpr int pageNumberPixels = 11;
// The columns' widths: the array takes what the others leave.
constexpr int columnPercents[] = {14, 5, 8, 10, 12, 39, 12};

QTextCharFormat headingFormat() {
    QTextCharFormat format;
    format.setFontPointSize(14);
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat bodyFormat() {
    QTextCharFormat format;
    format.setFontPointSize(9);
    return format;
}

QStringList cellsOf(const ComparisonRow& row) {
    return {QString::number(row.pass),
            QString::number(row.loopIndex),
            QString::number(row.value),
            QString::number(row.previousValue),
            row.exchanged ? Worksheet::tr("ano") : Worksheet::tr("ne"),
            NumberText::write(row.values),
            TraceColumns::flag(row.swapFlag)};
}

QTextTableFormat tableFormat() {
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (const int percent : columnPercents) {
        widths << QTextLength(QTextLength::PercentageLength, percent);
    }
    format.setColumnWidthConstraints(widths);
    return format;
}

} // namespace

Worksheet::Worksheet(std::vector<int> numbers, ProgramFault fault)
    : m_numbers(std::move(numbers)),
      m_rows(TraceRows::comparisons(TraceExport::wholeRun(m_numbers, anySeed, fault)->trace())),
      m_chart(ChartExport::render(worksheetChartScale, static_cast<int>(m_numbers.size()), fault)) {
}

void Worksheet::setPupil(const QString& name, const QString& className) {
    m_pupilName = name.trimmed();
    m_pupilClass = className.trimmed();
}

QString Worksheet::pupilLine() const {
    if (m_pupilName.isEmpty()) {
        return {};
    }
    if (m_pupilClass.isEmpty()) {
        //: %1 is the pupil's name.
        return tr("Žák: %1").arg(m_pupilName);
    }
    //: %1 is the pupil's name, %2 the class.
    return tr("Žák: %1, třída %2").arg(m_pupilName, m_pupilClass);
}

QStringList Worksheet::headers() {
    //: The worksheet's columns: the pass, i, p[i], p[i-1], whether the pair
    //: is swapped, the array after the step and zmena.
    return {tr("průchod"), QStringLiteral("i"), QStringLiteral("p[i]"), QStringLiteral("p[i-1]"),
            tr("výměna"),  tr("pole potom"),    QStringLiteral("zmena")};
}

// Laid out on an A4 page in the screen's pixels; printing scales it to the
// device's page. The document's layout moves a table's row that would cross
// a page's end to the next page under the header repeated, but stretches the
// row above it down to that end, with no line under it: so the tables are
// laid out once whole to learn where their pages begin, then cut there into
// a table per page, which puts every row where it stood.
std::unique_ptr<QTextDocument> Worksheet::layOut() const {
    const std::unique_ptr<QTextDocument> whole = layOut({});
    return layOut(pageStarts(*whole));
}

std::unique_ptr<QTextDocument> Worksheet::layOut(const TablePages& pages) const {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    const QSizeF page = QPageSize(QPageSize::A4).sizePixels(static_cast<int>(screenDpi));
    document->setPageSize(page);
    const double margin = marginCm / 2.54 * screenDpi;
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setMargin(margin);
    document->rootFrame()->setFrameFormat(frame);
    document->addResource(QTextDocument::ImageResource, QUrl(chartResource), m_chart);
    QTextCursor cursor(document.get());
    writeFront(cursor, page.width() - 2 * margin);
    writeTable(cursor, false, pages.blank);
    writeTable(cursor, true, pages.key);
    return document;
}

// The rows of each table that the laid out document starts on a new page:
// the blank table's, then the answer key's.
Worksheet::TablePages Worksheet::pageStarts(const QTextDocument& document) {
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    const double pageHeight = document.pageSize().height();
    std::vector<std::vector<std::size_t>> starts;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) {
            continue;
        }
        const auto pageOf = [&](int row) {
            const QTextBlock block = table->cellAt(row, 0).firstCursorPosition().block();
            return static_cast<int>(layout.blockBoundingRect(block).top() / pageHeight);
        };
        std::vector<std::size_t>& tableStarts = starts.emplace_back();
        for (int row = 1; row < table->rows(); ++row) {
            if (pageOf(row) > pageOf(row - 1)) {
                tableStarts.push_back(static_cast<std::size_t>(row - 1));
            }
        }
    }
    starts.resize(2);
    return {starts[0], starts[1]};
}

// The pupil it is for, the chart beside its listing, and the numbers to sort.
void Worksheet::writeFront(QTextCursor& cursor, double contentWidth) const {
    cursor.insertText(tr("%1: pracovní list").arg(ApplicationInfo::title()), headingFormat());
    cursor.insertBlock();
    if (const QString pupil = pupilLine(); !pupil.isEmpty()) {
        cursor.insertText(pupil, headingFormat());
        cursor.insertBlock();
    }
    QTextImageFormat chart;
    chart.setName(chartResource);
    chart.setWidth(contentWidth * chartShare);
    chart.setHeight(contentWidth * chartShare * m_chart.height() / m_chart.width());
    cursor.insertImage(chart);
    cursor.insertBlock();
    //: %1 is the numbers, %2 how many there are.
    cursor.insertText(
        tr("Čísla: %1 (n = %2)").arg(NumberText::write(m_numbers)).arg(m_numbers.size()),
        headingFormat());
    cursor.insertBlock();
    cursor.insertText(tr("Projděte algoritmus s těmito čísly a do tabulky zapište každé "
                         "porovnání p[i] > p[i-1]: průchod, i, obě čísla, zda se vymění "
                         "(ano, nebo ne), celé pole po tomto kroku a hodnotu zmena."),
                      bodyFormat());
}

// The blank table for the pupils, or the answer key from a page of its own;
// from each of the rows `pageStarts` names on, in a table of its own on a new
// page.
void Worksheet::writeTable(QTextCursor& cursor, bool filledIn,
                           const std::vector<std::size_t>& pageStarts) const {
    if (filledIn) {
        QTextBlockFormat newPage;
        newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(newPage);
        cursor.insertText(tr("Řešení"), headingFormat());
    }
    // The table follows on the same page.
    cursor.insertBlock(QTextBlockFormat());
    std::size_t first = 0;
    for (std::size_t k = 0; k <= pageStarts.size(); ++k) {
        const std::size_t end = k < pageStarts.size() ? pageStarts[k] : m_rows.size();
        // A header at a page's foot with no row under it goes with its rows;
        // a run with no comparison at all has a table of its header alone.
        if (end > first || m_rows.empty()) {
            insertTable(cursor, first, end, filledIn, k > 0);
            cursor.movePosition(QTextCursor::End);
        }
        first = end;
    }
}

// The header, then the rows from `first` to before `end`, blank or filled in.
void Worksheet::insertTable(QTextCursor& cursor, std::size_t first, std::size_t end, bool filledIn,
                            bool onNewPage) const {
    const QStringList header = headers();
    QTextTableFormat format = tableFormat();
    if (onNewPage) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    QTextTable* table = cursor.insertTable(static_cast<int>(end - first) + 1,
                                           static_cast<int>(header.size()), format);
    QTextCharFormat bold = bodyFormat();
    bold.setFontWeight(QFont::Bold);
    for (int column = 0; column < header.size(); ++column) {
        table->cellAt(0, column).firstCursorPosition().insertText(header[column], bold);
    }
    QTextBlockFormat room;
    room.setLineHeight(blankRowHeight, QTextBlockFormat::MinimumHeight);
    for (std::size_t k = first; k < end; ++k) {
        const int row = static_cast<int>(k - first) + 1;
        const QStringList cells = cellsOf(m_rows[k]);
        for (int column = 0; column < header.size(); ++column) {
            QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
            if (filledIn) {
                cell.insertText(cells[column], bodyFormat());
            } else {
                cell.setBlockFormat(room);
            }
        }
    }
}

void Worksheet::print(QPagedPaintDevice& device) const {
    const std::unique_ptr<QTextDocument> document = layOut();
    const QSizeF page = document->pageSize();
    const int pages = document->pageCount();
    const double margin = marginCm / 2.54 * screenDpi;
    QPainter painter(&device);
    // A PDF file would otherwise hold the chart as a JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const double scale = std::min(device.width() / page.width(), device.height() / page.height());
    painter.scale(scale, scale);
    for (int index = 0; index < pages; ++index) {
        if (index > 0) {
            device.newPage();
        }
        const QRectF shown(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        document->drawContents(&painter, shown);
        painter.restore();
        QFont numberFont = document->defaultFont();
        numberFont.setPixelSize(pageNumberPixels);
        painter.setFont(numberFont);
        painter.drawText(QRectF(0, page.height() - margin, page.width() - margin, margin / 2),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 / %2").arg(index + 1).arg(pages));
    }
}

std::optional<QString> Worksheet::writePdf(const QString& path) const {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(tr("%1: pracovní list").arg(ApplicationInfo::title()));
        writer.setCreator(ApplicationInfo::title());
        print(writer);
    }
    if (!file.isOpen() || !file.commit()) {
        //: %1 is the file's path.
        return tr("Pracovní list nelze zapsat do souboru „%1“.").arg(path);
    }
    return std::nullopt;
}
