/*
 * Draws labels and judges them by the pixels on the screen. Text keeps one label in the middle;
 * ink() takes a screenshot, cuts out what was drawn and leaves its place in `where`. Two images
 * can therefore be compared by shape alone, wherever the label stood, while the alignment checks
 * read `where`, which is only as fresh as the last ink().
 */
#include "Canvas.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Label.h"

namespace tunorra::test {
namespace {

class Text : public Canvas {
public:
    // Everything that is drawn, cut out of the black around it; `where` gets its place on the screen.
    Image ink() {
        Image image = screenshot().image;
        // Drops the top byte, so that black is zero and pixels compare with plain colours such as
        // 0x808080.
        for (std::uint32_t& pixel : image.pixels) pixel &= 0xffffff;
        where = image.inkWithin({0, 0, image.width, image.height});
        return where.width > 0 ? image.copyWithBorder(where) : Image();
    }
    Image inkOf(std::string_view text) {
        label->setString(text);
        return ink();
    }

    Label* const label = put(make<Label>("", 40), {360, 640});
    PixelRect where;
};

TEST_F(Text, WrapsAndAlignsInItsBox) {
    label->setString("one two three");
    const Size line = label->getContentSize();
    // Ten short of the whole line forces a second one; a height of 0 lets the box grow with its
    // text.
    label->setDimensions({line.width - 10, 0});
    EXPECT_EQ(label->getContentSize(), (Size{line.width - 10, 2 * line.height}));

    // Centred on (360, 640), the box spans x = 60 to 660 and y = 440 to 840, the edges that the
    // ink must meet.
    label->setDimensions({600, 400});
    ink();
    EXPECT_NEAR(where.x, 60, 5);
    EXPECT_NEAR(where.y, 440, 15);
    label->setHorizontalAlignment(TextHAlignment::Right);
    label->setVerticalAlignment(TextVAlignment::Bottom);
    ink();
    EXPECT_NEAR(where.x + where.width, 660, 5);
    EXPECT_NEAR(where.y + where.height, 840, 15);
}

TEST_F(Text, IsAsSharpBetweenPixelsAndFollowsTheDensity) {
    const Image onPixels = inkOf("Hill");
    label->setPosition({100.4f, 200.5f});
    EXPECT_TRUE(ink().pixels == onPixels.pixels);

    const Size size = label->getContentSize();
    // Twice as many pixels in each direction, so capitals of 0.714 * 40 units come to about 57
    // pixels.
    director().setFrameSize({1440, 2560});
    const Image dense = inkOf("H");
    EXPECT_NEAR(dense.height - 4, 2 * 0.714 * 40, 1.5); // the font's capitals are 0.714 em tall
    const auto isGrey = [](std::uint32_t pixel) { return pixel != 0 && pixel != 0xffffff; };
    // This row crosses the two stems of the H, whose four edges may have one grey pixel each.
    const std::uint32_t* acrossTheStems = &dense.at(0, 10);
    EXPECT_LE(std::count_if(acrossTheStems, acrossTheStems + dense.width, isGrey), 4);
    label->setString("Hill");
    EXPECT_EQ(label->getContentSize(), size);
}

TEST_F(Text, ArabicJoinsAndRunsFromTheRight) {
    // The zero-width non-joiner keeps the letters in their wider separate forms.
    EXPECT_LT(inkOf("ببب").width, 0.7 * inkOf("ب\u200cب\u200cب").width);

    // Where faint letters meet, they do not show through each other.
    label->setOpacity(128);
    // White at opacity 128 gives 0x80; blended twice, an overlap would reach about 0xc0.
    EXPECT_EQ(std::ranges::max(inkOf("ببب").pixels), 0x808080u);

    // The tall alef comes first, so it stands on the right.
    const Image word = inkOf("اببب");
    // Only the alef reaches into the top six rows.
    const PixelRect top = word.inkWithin({0, 0, word.width, 6});
    EXPECT_GT(top.x, word.width / 2);
}

TEST_F(Text, ChineseCharactersTakeTheFormsOfTheLanguage) {
    setTextLanguage("zh-CN");
    const Image chinese = inkOf("直");
    EXPECT_NEAR(label->width(), 40, 0.5);
    setTextLanguage("ja");
    // The text is not set again, so the label has to notice the new language by itself.
    EXPECT_FALSE(ink().pixels == chinese.pixels);
}

TEST_F(Text, BlankAndBrokenTextsAreHarmless) {
    for (const char* blank : {"", " \n "}) EXPECT_EQ(inkOf(blank).width, 0);
    EXPECT_GT(inkOf("a\xff\xc3").width, 0);
}

TEST_F(Text, LabelsShareAPageThatIsLetGoOnceItIsFull) {
    const Image before = inkOf("Hill");
    Label* other = put(make<Label>("Valley", 20), {360, 300});
    ASSERT_EQ(drawFrame().drawCalls(), 1);
    // A weak pointer watches the page without keeping it alive.
    const std::weak_ptr firstPage = drawFrame().batches()[0].texture;
    other->removeFromParent();
    step();

    label->setString("ABCDEFG");
    // Seven letters in 119 sizes make 833 glyphs, enough to need new pages.
    for (float size = 41; size < 160; ++size) {
        label->setFontSize(size);
        drawFrame();
    }
    label->setFontSize(40);
    EXPECT_TRUE(inkOf("Hill").pixels == before.pixels);
    EXPECT_TRUE(firstPage.expired());
}

TEST_F(Text, BitmapLabelsPlaceTheirGlyphsAtTheFontSize) {
    picture("digits.png", {"rg", "wb"});
    const std::string font =
        file("digits.fnt", "info size=10\ncommon lineHeight=30\npage file=\"digits.png\"\n"
                           "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=20\n"
                           "char id=215 x=10 y=10 width=10 height=10 xoffset=5 yoffset=20 xadvance=20\n");
    BitmapLabel* digits = put(make<BitmapLabel>(font, "1?×"), {40, 30});
    digits->setFontSize(20);
    // Font size 20 doubles a font of size 10. Each known glyph advances 40 and the unknown
    // question mark nothing, which gives 80 by 60.
    EXPECT_EQ(digits->getContentSize(), (Size{80, 60}));
    put(make<BitmapLabel>("absent.fnt", "1"), {40, 30})->setFontSize(20);
    // The second glyph starts at 40 plus its doubled offset of 10, so x = 45 stays black and 67
    // lies in its blue right half.
    expectPixels({{{10, 50}, kRed}, {{10, 30}, kBlack}, {{67, 10}, kBlue}, {{45, 10}, kBlack}});
    EXPECT_THAT(loggedErrors, testing::ElementsAre("missing file 'absent.fnt'"));
}

} // namespace
} // namespace tunorra::test
