/*
 * A motto of twenty characters is painted one character at a time beside the middle of the window,
 * and these tests check its place, its timing, its colours and its letters. The geometry tests
 * need only sizes. The others move the form's time on by milliseconds and then read its position
 * counter and the pixels of its canvas. A pass takes 2000 ms, after which the next one begins
 * again at position 1. Positions count from 1 while the motto string counts from 0, hence the
 * subtraction wherever the two are compared.
 */
#include "LanguageFixture.h"

#include "picture/SignatureTicker.h"
#include "platform/SystemColors.h"

#include <QFontMetrics>
#include <QPainter>

#include <set>

namespace {

// The first character stands 213 pixels right of the middle: 808 / 2 + 213 = 617. Each further one
// adds 8, so the twentieth is at 617 + 19 * 8 = 769.
TEST(SignatureTickerGeometryTest, CharactersStandEightPixelsApartBelowTheButtons) {
    const QSize outer(808, 604);
    EXPECT_EQ(SignatureTicker::characterOrigin(outer, 1), QPoint(617, 556));
    EXPECT_EQ(SignatureTicker::characterOrigin(outer, 2), QPoint(625, 556));
    EXPECT_EQ(SignatureTicker::characterOrigin(outer, 20), QPoint(769, 556));
    EXPECT_EQ(SignatureTicker::text().size(), 20);
}

// The width is 20 cells of 8 pixels, 160 in all. The height is the cell's 12 unless the surface
// ends sooner: from 556 down to 566 leaves just 10.
TEST(SignatureTickerGeometryTest, TheLineReachesFromItsFirstCellToTheLastOrTheSurfacesEdge) {
    const QSize outer(808, 604);
    EXPECT_EQ(SignatureTicker::lineBox(outer, 566, 12), QRect(617, 556, 160, 10));
    EXPECT_EQ(SignatureTicker::lineBox(outer, 600, 12), QRect(617, 556, 160, 12));
}

using SignatureTickerTest = FormFixture;

// Searches one cell, 8 pixels wide and up to 13 high, and stops at the first match. The lower
// bound is cut to the canvas height because the cell can reach below the surface, where there is
// no pixel to read.
bool hasPixelOf(const Canvas& canvas, QPoint origin, QColor color) {
    for (int x = origin.x(); x < origin.x() + 8; ++x) {
        for (int y = origin.y(); y < std::min(origin.y() + 13, canvas.size().height()); ++y) {
            if (canvas.pixel(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(SignatureTickerTest, PaintsOneCharacterEveryTenthOfASecond) {
    const QSize outer = form->outerSize();
    // One millisecond short of the interval nothing may be painted yet, and the next one brings
    // the first character.
    advance(99);
    EXPECT_EQ(form->SignaturePos, 0);
    advance(1);
    EXPECT_EQ(form->SignaturePos, 1);
    EXPECT_EQ(form->SignatureChars[1], QChar(u'U'));
    const QPoint first = SignatureTicker::characterOrigin(outer, 1);
    EXPECT_EQ(first.x(), outer.width() / 2 + 213);
    // The first pass writes in the window-text colour on the default white brush.
    EXPECT_TRUE(hasPixelOf(form->windowCanvas(), first, Qt::black));
    // The corner of the cell is background. Its being white shows that the cell is filled with the
    // brush and not only the letter drawn.
    EXPECT_EQ(form->windowCanvas().pixel(first.x(), first.y()), QColor(Qt::white));
    EXPECT_EQ(form->windowCanvas().fontName(), QStringLiteral("Courier New"));
    // 1900 ms are the nineteen characters left in the pass.
    advance(1900);
    EXPECT_EQ(form->SignaturePos, 20);
    EXPECT_EQ(SignatureTicker::characterOrigin(outer, 20).x(), outer.width() / 2 + 365);
}

TEST_F(SignatureTickerTest, EachNewPassStartsAgainInAShadeOfRed) {
    // The whole first pass is skipped, as it writes in black and not in red.
    advance(2000);
    std::set<int> shades;
    for (int pass = 0; pass < 10; ++pass) {
        advance(100);
        EXPECT_EQ(form->SignaturePos, 1);
        // The font colour is read after the first character of the pass, when the new shade has
        // already been chosen.
        const QColor shade = form->windowCanvas().fontColor();
        EXPECT_EQ(shade.green(), 0);
        EXPECT_EQ(shade.blue(), 0);
        shades.insert(shade.red());
        advance(1900);
        EXPECT_EQ(form->SignaturePos, 20);
    }
    // Two passes may happen to share a shade, so the test asks only that the ten are not all the
    // same.
    EXPECT_GT(shades.size(), 1u);
}

// --- What the line shows ---------------------------------------------------------

using Language = LanguageSwitcher::Language;

// The device pixels of character `position`'s place on the window's
// surface: from its origin across the pitch, down to the surface's edge.
QRect devicePlace(const Canvas& canvas, QPoint origin) {
    // QRect takes both corners as part of the rectangle, hence the - 1. The right edge comes from
    // converting the next cell's start, not from scaling a width, so at a zoom such as 150 %
    // neighbouring places neither overlap nor leave a gap through rounding.
    return QRect(QPoint(canvas.toDevice(origin.x()), canvas.toDevice(origin.y())),
                 QPoint(canvas.toDevice(origin.x() + SignatureTicker::pitch) - 1,
                        canvas.image().height() - 1));
}

// Only pixels of exactly this colour count; a blended edge pixel does not. The area must lie
// within the image.
int inkIn(const QImage& image, const QRect& area, QColor ink) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == ink ? 1 : 0;
        }
    }
    return count;
}

// All the ink the font draws for a character, on a surface with room for it.
int wholeInkOf(const QFont& font, QChar character) {
    // The surface is three font heights square and the character starts one height in from the
    // left and the top, so parts that reach outside its own box are still drawn and counted.
    const QFontMetrics metrics(font);
    QImage room(metrics.height() * 3, metrics.height() * 3, QImage::Format_RGB32);
    room.fill(Qt::white);
    QPainter painter(&room);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(metrics.height(), metrics.height() + metrics.ascent()),
                     QString(character));
    // Painting is ended before the image is read, so that all of the drawing is in it.
    painter.end();
    return inkIn(room, room.rect(), Qt::black);
}

// The zoom is in per cent.
struct WholeLettersCase {
    const char* name;
    Language language;
    int zoom;
};

class SignatureLettersTest : public LanguageFixture,
                             public ::testing::WithParamInterface<WholeLettersCase> {};

// The line's cells reach below the window's client area; the letters stand
// high enough in them that the tails of g and y show whole, and the accents
// of č and í too.
TEST_P(SignatureLettersTest, EveryLetterOfTheMottoShowsWhole) {
    // Language and zoom are set before any time passes, so that the whole pass is painted with
    // both in force.
    switchTo(GetParam().language);
    form->setZoomPercent(GetParam().zoom);
    // The first pass writes black on white.
    advance(2000);
    // Without a complete pass the last letters would be missing, and the comparison below would
    // fail for the wrong reason.
    ASSERT_EQ(form->SignaturePos, SignatureTicker::length);
    const Canvas& canvas = form->windowCanvas();
    const QString motto = SignatureTicker::text();
    for (int position = 1; position <= SignatureTicker::length; ++position) {
        const QChar character = motto.at(position - 1);
        const QPoint origin = SignatureTicker::characterOrigin(form->outerSize(), position);
        // Equal counts mean that the letter is whole: one cut off at the edge would have less ink,
        // and one overlaid by its neighbour's strokes more. The device font is used for the
        // reference because the canvas image is measured in device pixels, which grow with the
        // zoom.
        EXPECT_EQ(inkIn(canvas.image(), devicePlace(canvas, origin), Qt::black),
                  wholeInkOf(canvas.deviceFont(), character))
            << "character " << position << " '" << QString(character).toStdString() << "'";
    }
}

// The lambda turns each case's name into the test's name. GoogleTest wants these unique and made
// of letters, digits or underscores, so the zoom is written as At150.
INSTANTIATE_TEST_SUITE_P(Cases, SignatureLettersTest,
                         ::testing::Values(WholeLettersCase{"Czech", Language::Czech, 100},
                                           WholeLettersCase{"English", Language::English, 100},
                                           WholeLettersCase{"CzechAt150", Language::Czech, 150},
                                           WholeLettersCase{"CzechAt250", Language::Czech, 250},
                                           WholeLettersCase{"EnglishAt250", Language::English,
                                                            250}),
                         [](const auto& info) { return std::string(info.param.name); });

using SignatureLanguageTest = LanguageFixture;

// A switch in the middle of a pass leaves no line that mixes two languages:
// the old letters go at once and the new motto starts from its beginning.
TEST_F(SignatureLanguageTest, AfterASwitchTheMottoStartsAgainInTheNewLanguage) {
    advance(1000);
    ASSERT_EQ(form->SignaturePos, 10);
    switchTo(Language::English);
    const Canvas& canvas = form->windowCanvas();
    const QSize outer = form->outerSize();
    // A place is blank when every one of its pixels has the window's face colour, which also rules
    // out leftovers of the white cell background and not just letters.
    const auto blank = [&canvas](QPoint origin) {
        const QRect place = devicePlace(canvas, origin);
        return inkIn(canvas.image(), place, SystemColors::face) == place.width() * place.height();
    };
    // No time has passed since the switch, so the old letters must have been cleared by the switch
    // itself and not by the next tick.
    for (int position = 1; position <= SignatureTicker::length; ++position) {
        EXPECT_TRUE(blank(SignatureTicker::characterOrigin(outer, position)))
            << "character " << position;
    }
    advance(100);
    EXPECT_EQ(form->SignaturePos, 1);
    EXPECT_EQ(form->SignatureChars[1], QChar(u'L'));
    EXPECT_FALSE(blank(SignatureTicker::characterOrigin(outer, 1)));
    // The new pass has painted one cell; the rest must not bring back letters of the old motto.
    for (int position = 2; position <= SignatureTicker::length; ++position) {
        EXPECT_TRUE(blank(SignatureTicker::characterOrigin(outer, position)))
            << "character " << position;
    }
    advance(1900);
    EXPECT_EQ(form->SignaturePos, SignatureTicker::length);
    // The stored characters are compared as well as the counter, since a counter of 20 alone would
    // not show which language was written.
    for (int position = 1; position <= SignatureTicker::length; ++position) {
        EXPECT_EQ(form->SignatureChars[position],
                  QStringLiteral("Learning algorithms!").at(position - 1));
    }
}

} // namespace
