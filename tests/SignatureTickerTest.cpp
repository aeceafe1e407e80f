#include "FormFixture.h"

#include "picture/SignatureTicker.h"

#include <set>

namespace {

TEST(SignatureTickerGeometryTest, CharactersStandEightPixelsApartBelowTheButtons) {
    const QSize outer(808, 604);
    EXPECT_EQ(SignatureTicker::characterOrigin(outer, 1), QPoint(617, 556));
    EXPECT_EQ(SignatureTicker::characterOrigin(outer, 2), QPoint(625, 556));
    EXPECT_EQ(SignatureTicker::characterOrigin(outer, 20), QPoint(769, 556));
    EXPECT_EQ(SignatureTicker::text().size(), 20);
}

using SignatureTickerTest = FormFixture;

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
    advance(99);
    EXPECT_EQ(form->SignaturePos, 0);
    advance(1);
    EXPECT_EQ(form->SignaturePos, 1);
    EXPECT_EQ(form->SignatureChars[1], QChar(u'U'));
    const QPoint first = SignatureTicker::characterOrigin(outer, 1);
    EXPECT_EQ(first.x(), outer.width() / 2 + 213);
    // The first pass writes in the window-text colour on the default white brush.
    EXPECT_TRUE(hasPixelOf(form->windowCanvas(), first, Qt::black));
    EXPECT_EQ(form->windowCanvas().pixel(first.x(), first.y()), QColor(Qt::white));
    EXPECT_EQ(form->windowCanvas().fontName(), QStringLiteral("Courier New"));
    advance(1900);
    EXPECT_EQ(form->SignaturePos, 20);
    EXPECT_EQ(SignatureTicker::characterOrigin(outer, 20).x(), outer.width() / 2 + 365);
}

TEST_F(SignatureTickerTest, EachNewPassStartsAgainInAShadeOfRed) {
    advance(2000);
    std::set<int> shades;
    for (int pass = 0; pass < 10; ++pass) {
        advance(100);
        EXPECT_EQ(form->SignaturePos, 1);
        const QColor shade = form->windowCanvas().fontColor();
        EXPECT_EQ(shade.green(), 0);
        EXPECT_EQ(shade.blue(), 0);
        shades.insert(shade.red());
        advance(1900);
        EXPECT_EQ(form->SignaturePos, 20);
    }
    EXPECT_GT(shades.size(), 1u);
}

} // namespace
