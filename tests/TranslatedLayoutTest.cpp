/*
 * Measures the translated texts with the canvas's own text extents and compares them with the
 * geometry of the flowchart, the listing and the form's controls. For the flowchart, a block row
 * is turned into placed texts, each text into a pixel cell, and the cell is checked against the
 * span of its symbol's outline at that height. Most of the tests run once for each language, with
 * the fixture switching before the body starts. The last test collects the same texts in both
 * languages and compares where the words stand.
 */
#include "LanguageFixture.h"

#include "flowchart/SortChart.h"
#include "flowchart/SymbolGeometry.h"
#include "listing/ListingPanel.h"
#include "picture/SignatureTicker.h"

#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <map>
#include <set>

// In either language every text stays inside the place it is drawn in: the
// block texts inside their symbols, the decision labels clear of the branch
// lines, the listing inside the image and the captions inside their controls.
namespace {

using Language = LanguageSwitcher::Language;
using SortChart::Symbol;

// One grid for anchors and outlines alike, so that both are in the same coordinates.
const FlowGrid grid;

// A text line placed on the image by its top-left corner.
struct PlacedText {
    QString text;
    QRect cell;
};

// Cell of a text whose top-left corner is at the given point. Its right() is the last column, so a
// text 30 pixels wide at x = 100 ends at 129. The one-pixel canvas only measures, and as a local
// static it is created at the first call, when the application that Qt's fonts need already
// exists.
QRect textCell(QPoint at, const QString& text) {
    static const Canvas measure(QSize(1, 1));
    return {at, measure.textExtent(text)};
}

// Where a convex outline crosses the horizontal line at y: its left and right x.
std::pair<double, double> spanOfPolygon(const std::vector<QPoint>& outline, double y) {
    double left = 1e9;
    double right = -1e9;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const QPointF a = outline[k];
        const QPointF b = outline[(k + 1) % outline.size()];
        // Horizontal edges are skipped, as the division below would be by zero. Nothing is lost,
        // because their end points also belong to the neighbouring edges.
        if (a.y() == b.y() || y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y())) {
            continue;
        }
        const double x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

// The terminals: two half circles of radius s joined by straight edges.
std::pair<double, double> spanOfStadium(int column, int row, double y) {
    const int s = grid.scale;
    const double dy = std::min(std::abs(y - grid.rowY(row)), double(s));
    const double reach = 2 * s + std::sqrt(s * s - dy * dy);
    return {grid.columnX(column) - reach, grid.columnX(column) + reach};
}

// The outline's left and right x at the height of a text's middle; the
// outline itself is drawn on these pixels, so a text must stay strictly
// between them.
std::pair<double, double> outlineSpan(const SortChart::SortBlock& block, double y) {
    const int c = block.column;
    const int r = block.row;
    const CornerBox box = blockBox(grid, c, r);
    switch (block.symbol) {
    case Symbol::Process:
        // The box's right side is exclusive, so the last outline pixel is at right - 1.
        return {box.left, box.right - 1};
    case Symbol::Subroutine:
        // Both limits lie 2 pixels further in than those of a process block.
        return {box.left + 2, box.right - 3};
    case Symbol::Output:
        return spanOfPolygon(SymbolGeometry::parallelogram(grid, c, r), y);
    case Symbol::Decision:
        return spanOfPolygon(SymbolGeometry::diamond(grid, c, r), y);
    case Symbol::LoopStart:
    case Symbol::LoopEnd:
        return spanOfPolygon(SymbolGeometry::hexagon(grid, c, r), y);
    case Symbol::StartTerminal:
    case Symbol::EndTerminal:
    case Symbol::ConnectorIn:
    case Symbol::ConnectorOut:
        return spanOfStadium(c, r, y);
    }
    return {};
}

// Chooses the anchor layout for symbols that carry block texts. Terminals and connectors have
// none: blockTexts() deals with the terminals before it asks, so an empty result there means a
// connector.
std::optional<SymbolGeometry::TextLayout> layoutOf(Symbol symbol) {
    using SymbolGeometry::TextLayout;
    switch (symbol) {
    case Symbol::Process:
    case Symbol::Subroutine:
        return TextLayout::Process;
    case Symbol::Output:
        return TextLayout::Output;
    case Symbol::Decision:
        return TextLayout::Decision;
    case Symbol::LoopStart:
    case Symbol::LoopEnd:
        return TextLayout::Loop;
    default:
        return std::nullopt;
    }
}

// Collects the texts a block really shows. A terminal's word comes from SymbolGeometry rather than
// from the block row, a connector gives an empty list, and the other symbols pair their top,
// middle and bottom text with the anchor of the same index. Empty lines are left out because they
// have nothing to place.
std::vector<PlacedText> blockTexts(const SortChart::SortBlock& block) {
    const int c = block.column;
    const int r = block.row;
    if (block.symbol == Symbol::StartTerminal || block.symbol == Symbol::EndTerminal) {
        const QString word = block.symbol == Symbol::StartTerminal
                                 ? SymbolGeometry::startTerminalText()
                                 : SymbolGeometry::endTerminalText();
        const QPoint at = SymbolGeometry::terminalTextAnchor(grid, c, r);
        return {{word, textCell(at, word)}};
    }
    const auto layout = layoutOf(block.symbol);
    if (!layout) {
        return {};
    }
    const auto anchors = SymbolGeometry::textAnchors(grid, c, r, *layout);
    std::vector<PlacedText> placed;
    const QString texts[] = {block.topText, block.middleText, block.bottomText};
    for (std::size_t line = 0; line < 3; ++line) {
        if (!texts[line].isEmpty()) {
            placed.push_back({texts[line], textCell(anchors[line], texts[line])});
        }
    }
    return placed;
}

class TranslatedLayoutTest : public LanguageFixture,
                             public ::testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        // Comes after the base class's set-up, so that the parameter's language is the one in
        // force when the test body begins.
        switchTo(GetParam());
    }
};

TEST_P(TranslatedLayoutTest, EveryBlockTextStaysInsideItsSymbol) {
    using SortChart::Wording;
    for (const Wording wording :
         {Wording::Construction, Wording::ListingFirstPass, Wording::Listing}) {
        for (int block = 1; block <= SortChart::blockCount; ++block) {
            // A two-digit number makes the longer text wherever the block writes it out.
            const auto row = SortChart::sortBlock(block, 10, wording);
            // Has to end the test here, since reading an empty optional below would be undefined.
            ASSERT_TRUE(row.has_value());
            const CornerBox box = blockBox(grid, row->column, row->row);
            for (const PlacedText& text : blockTexts(*row)) {
                const QRect cell = text.cell;
                // The side limits depend on the height for sloping outlines, so they are taken at
                // the middle of the text's cell. Top and bottom are checked against the symbol's
                // box instead.
                const auto [left, right] = outlineSpan(*row, cell.top() + cell.height() / 2.0);
                const std::string what =
                    "block " + std::to_string(block) + " \"" + text.text.toStdString() + '"';
                EXPECT_GT(cell.left(), left) << what;
                EXPECT_LT(cell.right(), right) << what;
                EXPECT_GT(cell.top(), box.top) << what;
                EXPECT_LT(cell.bottom(), box.bottom - 1) << what;
            }
        }
    }
}

// "ano" and "ne" stand beside the branch lines, never on them.
TEST_P(TranslatedLayoutTest, DecisionLabelsStayClearOfTheBranchLines) {
    for (const int block : {5, 13}) {
        const auto row = SortChart::sortBlock(block, 7, SortChart::Wording::Listing);
        // Both calls below read the same branch values, with b[1] passed to each, so the labels
        // and the lines belong to the same branch.
        const auto& b = row->branch;
        const auto labels = SymbolGeometry::decisionLabels(grid, row->column, row->row, b[0], b[1]);
        const auto branch =
            SymbolGeometry::decisionBranch(grid, row->column, row->row, b[1], b[2], b[3]);
        // The branch line leaves the symbol at this corner, runs sideways to the x of the next
        // path point and turns there. The side label must fit between those two x values and end
        // above the corner's height.
        const QPoint corner = branch.path[0];
        const int verticalRunX = branch.path[1].x();
        const QRect side = textCell(labels.side.at, labels.side.text);
        EXPECT_GT(side.left(), corner.x()) << block;
        EXPECT_LT(side.right(), verticalRunX) << block;
        EXPECT_LT(side.bottom(), corner.y()) << block;
        const QRect bottom = textCell(labels.bottom.at, labels.bottom.text);
        // The lower label stands to the right of the line down the column's middle and has three
        // scale units of room.
        EXPECT_GT(bottom.left(), grid.columnX(row->column)) << block;
        EXPECT_LT(bottom.right(), grid.columnX(row->column) + 3 * grid.scale) << block;
    }
}

TEST_P(TranslatedLayoutTest, EveryListingLineStaysInsideTheImage) {
    const QRect image(QPoint(0, 0), form->Image1->size());
    // The window's height in the image's own coordinates. It is checked separately because fitting
    // into the image does not ensure that a line also lies within the window.
    const int clientBottom = form->height() - form->Image1->y();
    for (int n = 2; n <= 10; ++n) {
        for (int k = 1; k <= ListingPanel::lineCount; ++k) {
            const QString line = ListingPanel::listingLine(k, n);
            const QRect cell = textCell(ListingPanel::lineAnchor(k), line);
            EXPECT_TRUE(image.contains(cell)) << line.toStdString();
            EXPECT_LE(cell.bottom(), clientBottom) << line.toStdString();
        }
    }
}

TEST_P(TranslatedLayoutTest, EveryButtonCaptionFitsInsideItsButton) {
    for (QPushButton* button : {form->Button1, form->Button2, form->Button3, form->Button4,
                                form->Button5, form->Button6}) {
        QStyleOptionButton option;
        // Copies the button's rectangle, state and font metrics into the option. The style then
        // reports the room it leaves for contents, which depends on the platform's style and is
        // less than the button's full width.
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), contents.width())
            << button->text().toStdString();
    }
}

// Which controls each caption label covers part of, keyed by the label.
std::map<QLabel*, std::set<QWidget*>> labelOverlaps(TForm1& form) {
    std::map<QLabel*, std::set<QWidget*>> overlaps;
    for (QLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5}) {
        // Indexing creates the entry even when the label covers nothing, so the later lookup with
        // at() finds every label.
        std::set<QWidget*>& covered = overlaps[label];
        for (QObject* child : form.children()) {
            auto* other = qobject_cast<QWidget*>(child);
            if (other != nullptr && other != label &&
                other->geometry().intersects(label->geometry())) {
                covered.insert(other);
            }
        }
    }
    return overlaps;
}

// The labels wrap within the widths the layout gives them: in English they
// stay inside the window and cover no control that the Czech ones leave free.
TEST_P(TranslatedLayoutTest, CaptionLabelsCoverNoMoreThanTheCzechOnes) {
    // The Czech overlaps are taken first, as the reference, and then the parameter's language is
    // set again. The widget pointers serve as keys across the switch, so both passes must look at
    // the same form. In the Czech run the comparison is with itself, and only the check against
    // the window adds anything.
    switchTo(Language::Czech);
    const auto czech = labelOverlaps(*form);
    switchTo(GetParam());
    for (const auto& [label, covered] : labelOverlaps(*form)) {
        EXPECT_TRUE(form->rect().contains(label->geometry())) << label->text().toStdString();
        for (QWidget* other : covered) {
            EXPECT_EQ(czech.at(label).count(other), 1u)
                << label->text().toStdString() << " covers " << other->metaObject()->className()
                << " at " << other->x() << "," << other->y();
        }
    }
}

TEST_P(TranslatedLayoutTest, TheSignatureLineHasTwentyCharacters) {
    const QString motto = QCoreApplication::translate("SignatureTicker", "Učíme se algoritmy! ");
    // The Czech sentence counts 5 + 1 + 2 + 1 + 10 + 1 = 20, with the closing space included. A
    // translation has to be padded or cut to the same length.
    EXPECT_EQ(motto.size(), SignatureTicker::length) << '"' << motto.toStdString() << '"';
    EXPECT_EQ(SignatureTicker::text(), motto);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLayoutTest,
                         ::testing::Values(Language::Czech, Language::English),
                         [](const auto& info) {
                             return std::string(info.param == Language::Czech ? "Czech"
                                                                              : "English");
                         });

// --- The English words where the Czech ones stand ---------------------------------

// The middle of a text's word, past its leading spaces, from the text's anchor.
double wordMiddle(const QString& text) {
    static const Canvas measure(QSize(1, 1));
    const QString indent = text.left(text.indexOf(text.trimmed()));
    const double indentWidth = indent.isEmpty() ? 0 : measure.textExtent(indent).width();
    return indentWidth + measure.textExtent(text.trimmed()).width() / 2.0;
}

// Collects before switching, so it relies on the fixture starting in Czech.
TEST_F(LanguageFixture, LeadingSpacesPlaceTheEnglishWordsWhereTheCzechOnesStand) {
    std::vector<QString> czech;
    // Gathers the texts in a fixed order, empty ones included, so that index k means the same text
    // in both languages.
    const auto collect = [](std::vector<QString>& texts) {
        texts.clear();
        texts.push_back(SymbolGeometry::startTerminalText());
        texts.push_back(SymbolGeometry::endTerminalText());
        for (int block = 1; block <= SortChart::blockCount; ++block) {
            for (const auto wording :
                 {SortChart::Wording::ListingFirstPass, SortChart::Wording::Listing}) {
                const auto row = SortChart::sortBlock(block, 7, wording);
                for (const QString& text : {row->topText, row->middleText, row->bottomText}) {
                    texts.push_back(text);
                }
            }
        }
    };
    collect(czech);
    switchTo(Language::English);
    std::vector<QString> english;
    collect(english);
    ASSERT_EQ(english.size(), czech.size());
    const double spaceWidth = Canvas(QSize(1, 1)).textExtent(QStringLiteral(" ")).width();
    for (std::size_t k = 0; k < czech.size(); ++k) {
        // Only texts that are indented in Czech are placed by spaces, so the others are not
        // compared.
        if (!czech[k].startsWith(QLatin1Char(' '))) {
            continue;
        }
        // Shifting by whole spaces can bring a word no closer than half a space in general, hence
        // the tolerance. The extra 0.5 allows for halving an odd pixel width: with a 4-pixel space
        // the middles may differ by 2.5.
        EXPECT_LE(std::abs(wordMiddle(english[k]) - wordMiddle(czech[k])), spaceWidth / 2 + 0.5)
            << '"' << czech[k].toStdString() << "\" -> \"" << english[k].toStdString() << '"';
    }
}

} // namespace
