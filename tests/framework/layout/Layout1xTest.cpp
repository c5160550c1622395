/*
 * Checks how a 1.x layout file turns into nodes and how its actions play. Each test joins widget
 * texts into one JSON tree, writes it through the fixture, has the layout built from the file and
 * put into the scene, and then asks the layout for its nodes by name. The animation tests add an
 * action list beside the tree, start an action by name and let time pass before they read the cup,
 * since a node moves only as the clock advances.
 */
#include "LayoutTest.h"
#include "engine/actions/Easing.h"
#include "engine/text/Label.h"
#include "framework/layout/HXLayerJson1x.h"
#include "framework/nodes/HXButton.h"
#include "framework/scroll/HXScrollLayer.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {
namespace {

using testing::ElementsAre;

// The class name goes in twice, beside the options and inside them, because the reader looks at
// both. Doubled braces are literal ones for fmt, and children are pasted in as text, so several
// must already be joined by commas.
std::string widget(const std::string& type, const std::string& options, const std::string& children = "") {
    return fmt::format("{{'classname': '{0}', 'options': {{'classname': '{0}', {1}}}, 'children': [{2}]}}",
                       type, options, children);
}

class Layout1xTest : public LayoutTest {
protected:
    // The root is a panel of 200 by 100 with its anchor in the middle.
    HXLayerJson1x* showWidgets(const std::string& children, const std::string& rest = "'x': 0") {
        // The rest lands beside the widget tree, after a comma, so it cannot be empty; the default
        // is a filler member that keeps the JSON valid. The cast to a reference throws if the file
        // was built as another kind of layout, which ends the test there instead of handing on a
        // null pointer.
        const std::string root = widget("Panel", "'width': 200, 'height': 100", children);
        return &dynamic_cast<HXLayerJson1x&>(
            *show(write("old/layout.json", "{'WidgetTree': " + root + ", " + rest + "}")));
    }

    // The cup is given no position, so it starts at the root's anchor, x = 100, and the x values
    // of the keys count from there.
    HXLayerJson1x* showAnimated(const std::string& actions) {
        return showWidgets(widget("ImageView", "'name': 'cup'"),
                           "'animation': {'actionlist': [" + actions + "]}");
    }

    // The first entry names a node that no widget has, so each action also shows that such an
    // entry is passed over without keeping the cup from its keys. The cup's options hold no action
    // tag, so the entry is matched by name.
    static std::string action(const std::string& settings, const std::string& frames) {
        return "{" + settings +
               ", 'actionnodelist': [{'name': 'absent'}, {'name': 'cup', 'ActionTag': 5, 'actionframelist': "
               "[" +
               frames + "]}]}";
    }
};

// The cup lands at 200 / 2 + 5 = 105 and 100 / 2 = 50. Its child is placed by the same rule from
// the cup's own size and anchor: 40 * 1 = 40 and 60 * 0.5 = 30, which also shows that the given
// size replaced the 20 by 10 of the picture. Type names are case-sensitive: the misspelt panel
// yields no node and takes its child with it.
TEST_F(Layout1xTest, WidgetsArePlacedFromTheirParentsAnchor) {
    const HXLayerJson* layout = showWidgets(
        widget(
            "ImageView",
            R"('name': 'cup', 'x': 5, 'ZOrder': 3, 'scaleY': 2, 'rotation': 30, 'flipY': true, 'opacity': 90, 'colorG': 7,
            'ignoreSize': false, 'width': 40, 'height': 60, 'anchorPointX': 1, 'fileNameData': {'path': 'red.png'})",
            widget("Panel", "'name': 'child'")) +
        "," + widget("panel", "'name': 'misspelt'", widget("Panel", "'name': 'lost'")));
    EXPECT_THAT(namesIn(layout), ElementsAre("cup", "child"));
    const HXSprite* cup = layout->getSubSprite("cup");
    EXPECT_EQ(cup->position(), Vec2(105, 50));
    EXPECT_EQ(cup->getSavedPosition(), cup->position());
    EXPECT_EQ(std::tuple(cup->z(), cup->tag(), cup->scaleY(), cup->rotation(), cup->opacity()),
              std::tuple(3, 0, 2, 30, 90));
    // Colour channels that are not given count as 255.
    EXPECT_EQ(cup->color(), Rgb(255, 7, 255));
    EXPECT_TRUE(cup->isFlippedY());
    EXPECT_EQ(cup->getSpriteFileName(), "red.png");
    EXPECT_EQ(layout->getSubNode("child")->position(), Vec2(40, 30));
}

// One file holds a widget of each type, and each is fetched by the getter of its kind. In the
// spine entry the custom property is a string that itself holds JSON; its escaped quotes are still
// escaped after the fixture has exchanged the quote marks, so the inner text survives the first
// parse.
TEST_F(Layout1xTest, ReadsTheOptionsOfEachType) {
    const HXLayerJson* layout = showWidgets(
        widget("Button", "'name': 'go', 'normalData': {'path': 'red.png'}, 'pressedData': {'path': "
                         "'red.png'}, 'text': 'Go', 'fontName': ''") +
        "," +
        widget("Label", "'name': 'boxed', 'text': 'a', 'areaWidth': 100.7, 'areaHeight': 40.2, 'hAlignment': "
                        "2, 'fontSize': 30.9") +
        "," + widget("Label", "'name': 'free', 'areaWidth': 100.7") + "," +
        widget("LabelBMFont", "'name': 'digits', 'text': '11', 'fileNameData': {'path': 'font.fnt'}") + "," +
        widget("PageView", "'name': 'pages', 'direction': 0, 'width': 50, 'height': 50",
               widget("ImageView", "'x': 0")) +
        "," + widget("ListView", "'name': 'list', 'direction': 1") + "," +
        widget(
            "KRSpineView",
            R"('name': 'bird', 'customProperty': '{\'JsonFile\': \'bird/bird.json\', \'AtlasFile\': \'bird/bird.atlas\', \'Animation\': \'fly\'}')"));
    const HXButton* go = layout->getSubButton("go");
    EXPECT_EQ(go->contentSize(), Size(20, 10));
    // Both pictures are the same here and the effect is still off, unlike in a 2.x file, where
    // equal pictures leave it on.
    EXPECT_FALSE(go->getClickEffect());
    EXPECT_EQ(go->getTitleControl()->text(), "Go");
    // Fractions are dropped, not rounded: 100.7 gives 100 and 30.9 gives 30. The free label below
    // has a width but no height, and a text area needs both, so it gets none.
    const Label* boxed = layout->getSubLabel("boxed");
    EXPECT_EQ(boxed->dimensions(), Size(100, 40));
    EXPECT_EQ(std::tuple(boxed->fontSize(), boxed->horizontalAlignment(), boxed->verticalAlignment()),
              std::tuple(30, HAlign::Right, VAlign::Center));
    EXPECT_EQ(layout->getSubLabel("free")->dimensions(), Size());
    // Two glyphs that advance 8 each make 16.
    EXPECT_EQ(layout->getSubLabel("digits")->contentSize(), Size(16, 8));
    const HXScrollLayer* pages = layout->getSubScrollLayer("pages");
    EXPECT_EQ(std::tuple(pages->isHScrollbox(), pages->pageMode, pages->getItemCount()),
              std::tuple(true, true, 1));
    // Direction 0 is horizontal, as for the pages above, and 1 is vertical.
    EXPECT_FALSE(layout->getSubScrollLayer("list")->isHScrollbox());
    EXPECT_EQ(layout->getSubSkeleton("bird")->getPlayingAnimationName(), "fly");
    EXPECT_FALSE(layout->getSubSkeleton("bird")->isAnimationLoop());
}

// The sheet lies in the folder of the layout and is listed without that folder, so its name is
// resolved relative to the layout file. The frame is the 20 by 20 square that starts at x = 20 in
// the top row of the sheet, and both an image and a button can name it in place of a picture file.
TEST_F(Layout1xTest, SheetsTurnPicturesIntoFrames) {
    writePicture("old/sheet.png", quarteredImage(40, 40));
    write("old/sheet.plist", "<plist><dict><key>frames</key><dict><key>part</key><dict><key>frame</"
                             "key><string>{{20,0},{20,20}}</string></dict></dict></dict></plist>");
    showWidgets(widget("ImageView", "'fileNameData': {'path': 'part'}") + "," +
                    widget("Button", "'x': 50, 'normalData': {'path': 'part'}"),
                "'textures': ['sheet.plist'], 'texturesPng': ['sheet.png']");
    const Image frame = drawFrame();
    // The image is centred on the root's anchor at (100, 50), and the button lies 50 further
    // right.
    EXPECT_THAT(pixelAt(frame, 100, 50), looksLike(ink::green));
    EXPECT_THAT(pixelAt(frame, 150, 50), looksLike(ink::green));
    // The frame cache is shared by the whole process and the fixture does not empty it, so the
    // frame would otherwise still be known to the tests that follow.
    SpriteFrameCache::instance().clear();
}

// The class names beside and inside the options may differ. A list with the options of a panel
// gives no node, while a panel with the options of a label is still made as a layer and takes its
// name and x: 100 + 1 = 101. A skeleton whose files are missing is dropped together with its
// children.
TEST_F(Layout1xTest, OptionsReachOnlyANodeOfTheirClass) {
    const HXLayerJson* layout = showWidgets(
        widget(
            "KRSpineView",
            R"('customProperty': '{\'JsonFile\': \'none.json\', \'AtlasFile\': \'none.atlas\', \'Skin\': \'a\'}')",
            widget("Panel", "'name': 'lost'")) +
        R"(, {'classname': 'ListView', 'options': {'classname': 'Panel', 'name': 'unmade'}},
             {'classname': 'Panel', 'options': {'classname': 'Label', 'name': 'panel', 'text': 'a', 'x': 1}})");
    EXPECT_THAT(namesIn(layout), ElementsAre("panel"));
    EXPECT_EQ(layout->getSubLayer("panel")->position().x, 101);

    // A root that is no panel is not made or registered; its child hangs directly on the layout.
    // The tree's key starts with a small letter here and is read all the same.
    layout = show(write(
        "root.json",
        "{'widgetTree': " + widget("ListView", "'name': 'root'", widget("Panel", "'name': 'child'")) + "}"));
    EXPECT_THAT(namesIn(layout), ElementsAre("child"));
    EXPECT_EQ(layout->getSubNode("child")->parent(), layout);
}

// Ten frames make a second, so frame 30 ends the action after 3 seconds. After 2 seconds it is at
// frame 20, halfway between the keys: x is 100 + (20 + 60) / 2 = 140, and the scale is 2, between
// the 1 of the key that names none and 3. The second round starts from the end state of the first
// and must give the same values.
TEST_F(Layout1xTest, AnimationsReachEachKeyInTurnAndPlayAgain) {
    HXLayerJson1x* layout = showAnimated(
        action("'name': 'move'", "{'frameid': 10, 'positionx': 20}, {'frameid': 30, 'positionx': 60, "
                                 "'opacity': 55, 'scalex': 3, 'rotation': 90}"));
    const Node* cup = layout->getSubNode("cup");
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("move"), 3);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(layout->playAnimation("move"), nullptr);
        wait(2);
        EXPECT_NEAR(cup->position().x, 140, 0.1);
        EXPECT_NEAR(cup->scaleX(), 2, 0.01);
        EXPECT_TRUE(layout->isAnimationPlaying("move"));
        wait(1);
        EXPECT_FALSE(layout->isAnimationPlaying("move"));
        EXPECT_EQ(cup->opacity(), 55);
        EXPECT_NEAR(cup->rotation(), 90, 0.01);
    }
}

TEST_F(Layout1xTest, EasingNumbersSkipThreeCurves) {
    const std::pair<int, Ease> cases[] = {{-1, Ease::Linear},  {4, Ease::QuadIn},       {22, Ease::ElasticIn},
                                          {23, Ease::BackOut}, {27, Ease::BounceInOut}, {28, Ease::Linear}};
    for (const auto& [number, curve] : cases) {
        HXLayerJson* layout = showAnimated(action(
            "'name': 'a'", fmt::format("{{'frameid': 10, 'positionx': 100, 'tweenType': {}}}", number)));
        layout->playAnimation("a");
        wait(0.4f);
        EXPECT_NEAR(layout->getSubNode("cup")->position().x, 100 + 100 * eased(curve, 0.4f), 0.1) << number;
    }
}

// The file lists z before a, but the plays start in the order of the names. Both last a tenth of a
// second, so after a full second only a looping action can still be running.
TEST_F(Layout1xTest, AllAnimationsPlayByNameAndOutliveTheirNodes) {
    HXLayerJson1x* layout = showAnimated(action("'name': 'z', 'loop': true", "{'frameid': 1}") + "," +
                                         action("'name': 'a'", "{'frameid': 1}"));
    layout->playAllAnimation();
    wait(1);
    EXPECT_TRUE(layout->isAnimationPlaying("z")) << "the looping one came last and took the tag";
    EXPECT_TRUE(layout->isAnimationLoop("z"));
    layout->stopAllAnimation();
    EXPECT_FALSE(layout->isAnimationPlaying("z"));

    // The node is taken away behind the layout's back. Playing z afterwards finds nothing to move
    // and starts nothing, which is not reported, whereas an unknown action name is.
    layout->getSubNode("cup")->removeFromParent();
    tick();
    layout->playAnimation("z");
    layout->playAnimation("absent");
    EXPECT_FALSE(layout->isAnimationPlaying("z"));
    EXPECT_THAT(missingSoFar(), ElementsAre("range old/layout.json:absent"));
}

} // namespace
} // namespace kovra
