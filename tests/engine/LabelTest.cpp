#include "engine/text/Font.h"
#include "engine/text/TextMenu.h"
#include "engine/text/Wrapping.h"
#include "support/DrawingTest.h"

namespace kovra {
namespace {

class Labels : public DrawingTest {
protected:
    Label* show(Label* label) {
        label->setAnchor({0, 0});
        label->setPosition(100, 100);
        scene()->addChild(label);
        return label;
    }

    // Around the frame's pixels of exactly that colour.
    Rect boxOf(Rgba color) {
        const Image frame = drawFrame();
        // Empty until the first match, so the box does not stretch to the origin. A colour that is
        // not in the frame gives an empty box, and blended pixels at the edges do not count.
        std::optional<Rect> box;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (pixelAt(frame, x, y) == color)
                    box = Rect(x, y, 1, 1).united(box.value_or(Rect(x, y, 1, 1)));
        return box.value_or(Rect());
    }
};

TEST(Wrapping, BreaksAtSpacesAndBetweenChineseCharacters) {
    // Lines are at most five characters wide. The space at a break is dropped, and a word that is
    // too long is cut. The Chinese comma may not begin a line, so the character before it moves
    // down with it although it would have fitted. Broken UTF-8 is kept byte for byte.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"one two six", {"one", "two", "six"}},
        {"a b c d", {"a b c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"abcdefgh", {"abcde", "fgh"}},
        {"一二三四五，六", {"一二三四", "五，六"}},
        {"\xE4\xB8 \xFF", {"\xE4\xB8 \xFF"}},
        {"", {}},
    };
    const auto count = [](std::string_view text) { return static_cast<float>(charactersOf(text).size()); };
    for (const auto& [text, lines] : cases) EXPECT_EQ(wrapText(text, 5, count), lines);
}

TEST_F(Labels, TextIsAlignedWithinItsDimensions) {
    Label* label = show(Label::createWithFontFile("H", Font::systemFile("Quicksand-Bold"), 40));
    label->setDimensions({400, 300});
    // The label covers 100 to 500 across and 100 to 400 upwards, so its default place for the text
    // is the top left. The tolerance leaves room for the glyph's own margins.
    EXPECT_LT(glm::distance(boxOf(ink::white).center(), Vec2(115, 375)), 10);
    label->setAlignment(HAlign::Center, VAlign::Center);
    EXPECT_LT(glm::distance(boxOf(ink::white).center(), Vec2(300, 250)), 5);
    label->setAlignment(HAlign::Right, VAlign::Bottom);
    EXPECT_LT(glm::distance(boxOf(ink::white).center(), Vec2(485, 125)), 10);
}

TEST_F(Labels, TheOutlineSurroundsTheTextAndTheShadowFollowsTheOutline) {
    Label* label = show(Label::createWithSystemFont("O", "", 80));
    label->setTextColor(ink::green);
    label->setOutline(ink::red, 4);
    label->setShadow(ink::blue, {100, -20});
    const Rect text = boxOf(ink::green), outline = boxOf(ink::red);
    // An outline of 4 adds 4 on each side, 8 in all.
    EXPECT_NEAR(outline.width, text.width + 8, 1);
    EXPECT_LE(glm::distance(outline.center(), text.center()), 1);
    EXPECT_EQ(boxOf(ink::blue).origin(), outline.origin() + Vec2(100, -20));
}

TEST_F(Labels, UnknownFontsFallBackToOnesThatHaveTheGlyphs) {
    // A missing glyph would be drawn as an upright box; this character is one flat stroke.
    Label* label = show(Label::createWithSystemFont("一", "No Such Font", 80));
    EXPECT_GT(boxOf(ink::white).width, 5 * boxOf(ink::white).height);

    folder.write("damaged.ttf", "not a font");
    label->setFontFile("damaged.ttf");
    label->setText("我们一起去海边玩吧");
    label->setMaxLineWidth(400);
    EXPECT_TRUE(logged("damaged.ttf"));
    // At size 80 five full-width characters fit into 400, so nine break into five and four.
    EXPECT_THAT(label->lines(), testing::ElementsAre("我们一起去", "海边玩吧"));
    EXPECT_EQ(label->contentSize().width, 400);
}

TEST_F(Labels, ABitmapFontPlacesItsGlyphsByOffsetAdvanceAndKerning) {
    writePicture("fonts/digits.png", quarteredImage(20, 20));
    folder.write("fonts/digits.fnt", R"(common lineHeight=16 base=12
page id=0 file="digits.png"
char id=49 x=0 y=0 width=10 height=10 xoffset=1 yoffset=2 xadvance=12 page=0
char id=50 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10 page=0
kerning first=49 second=50 amount=3
)");
    const Label* label = show(Label::createWithBitmapFont("1?2", "fonts/digits.fnt"));
    EXPECT_EQ(label->contentSize(), Size(25, 16));
    // The line's top is at 100 + 16 = 116. Glyph 1 starts at 100 + 1 and ends 2 + 10 below the
    // top, at 104. Glyph 2 starts at 100 + 12 + 3 = 115, its bottom at 106. The unknown character
    // takes no room and does not part the kerning pair.
    EXPECT_EQ(boxOf(ink::red), Rect(101, 104, 10, 10));
    EXPECT_EQ(boxOf(ink::green), Rect(115, 106, 10, 10));
    EXPECT_EQ(Label::createWithBitmapFont("1", "fonts/digits.png"), nullptr);
}

TEST_F(Labels, AMenuItemActsWhenTheFingerLiftsOnIt) {
    std::vector<std::string> tapped;
    TextMenu* menu = TextMenu::create();
    const auto note = [&](Label* item) { tapped.push_back(item->text()); };
    menu->addItem("First", {200, 200}, note);
    menu->addItem("Second", {200, 400}, note);
    scene()->addChild(menu);
    tap({200, 400});
    // Leaving the item before lifting does nothing, and neither does sliding onto it from outside:
    // the touch has to begin and end there.
    drag({200, 200}, {600, 200});
    drag({600, 200}, {200, 200});
    EXPECT_THAT(tapped, testing::ElementsAre("Second"));
}

} // namespace
} // namespace kovra
