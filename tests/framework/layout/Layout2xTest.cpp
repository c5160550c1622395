/*
 * Checks what a 2.x layout file becomes: the defaults and rounding of its options, the drawing and
 * touch behaviour of the nodes, and the registry that finds them by name. A test writes the
 * children of one root layer as JSON, the fixture builds the layout and adds it to the scene, and
 * the results are read back through typed getters, drawn pixels or simulated touches. Nodes are
 * registered in the order of the file, parents before their children, so a list of names also
 * shows which nodes were skipped.
 */
#include "LayoutTest.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/Label.h"
#include "framework/nodes/HXButton.h"
#include "framework/scroll/HXScrollLayer.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Layout2xTest = LayoutTest;

// Key names are accepted in several spellings, such as CTYPE and name, though the type values are
// case-sensitive. What a node leaves out takes a default: 0 for an anchor or position part, 1 for
// a scale, 255 for a colour channel and -1 for the tag.
TEST_F(Layout2xTest, GeneralOptionsAreCutAndDefaulted) {
    const HXLayerJson* layout = showChildren(R"(
        {'CTYPE': 'SpriteObjectData', 'name': 'full', 'Tag': 7, 'AnchorPoint': {'ScaleX': 0.5}, 'Position': {'X': 10.129, 'Y': -3.457},
         'Scale': {'ScaleY': 2}, 'RotationSkewX': 30, 'RotationSkewY': 30.2, 'CColor': {'R': 257, 'G': 2}, 'Alpha': 300,
         'VisibleForFrame': 'true', 'UserData': 'note', 'FlipX': true, 'BlendFunc': {'Dst': 1}, 'FileData': {'Path': 'red.png'}},
        {'ctype': 'SpriteObjectData', 'Name': 'bare', 'Rotation': 45, 'FileData': {'Path': 'red.png'}},
        {'ctype': 'PanelObjectData', 'Name': 'skewed', 'RotationSkewX': 30, 'RotationSkewY': 30.5, 'AnchorPoint': {'ScaleY': 1}})");
    // The size comes from the root object that the fixture writes around the children.
    EXPECT_EQ(layout->contentSize(), Size(400, 300));
    EXPECT_TRUE(layout->ignoresAnchorForPosition());

    const HXSprite* full = layout->getSubSprite("full");
    EXPECT_EQ(full->tag(), 7);
    EXPECT_EQ(full->anchor(), Vec2(0.5f, 0));
    // Positions are cut to two decimals towards zero: 10.129 gives 10.12 and -3.457 gives -3.45,
    // where rounding would give 10.13 and -3.46.
    EXPECT_EQ(full->position(), Vec2(10.12f, -3.45f));
    EXPECT_EQ(full->getSavedPosition(), full->position());
    EXPECT_EQ(Vec2(full->scaleX(), full->scaleY()), Vec2(1, 2));
    // Skews that differ by only 0.2 are taken as one plain rotation of 30. The skewed panel below
    // differs by 0.5 and keeps both values.
    EXPECT_EQ(full->rotationSkew(), Vec2(30, 30));
    // Numbers above 255 wrap around as a byte does: 257 becomes 1, and an alpha of 300 becomes 300
    // - 256 = 44.
    EXPECT_EQ(full->color(), Rgb(1, 2, 255));
    EXPECT_EQ(full->opacity(), 44);
    // Visibility is given as the text 'true', which does not count as the boolean true, so the
    // node is hidden.
    EXPECT_FALSE(full->isVisible());
    EXPECT_EQ(full->getUserString(), "note");
    EXPECT_TRUE(full->isFlippedX());
    EXPECT_EQ(full->blendFunc(), BlendFunc::additive());

    const HXSprite* bare = layout->getSubSprite("bare");
    EXPECT_EQ(bare->contentSize(), Size(20, 10));
    EXPECT_EQ(bare->anchor(), Vec2(0, 0));
    // The file says 45 under Rotation, but that key is not read; the angle comes from the two skew
    // values.
    EXPECT_EQ(bare->rotation(), 0);
    EXPECT_EQ(bare->tag(), -1);

    EXPECT_EQ(layout->getSubNode("skewed")->rotationSkew(), Vec2(30, 30.5f));
    EXPECT_FALSE(layout->getSubNode("skewed")->ignoresAnchorForPosition());
}

// A node that is not made takes its children with it. That holds for editor-only nodes, unknown
// types, files that are missing and a map that names no file. Each child text below also closes
// the object it is pasted into.
TEST_F(Layout2xTest, SkippedNodesTakeTheirSubtreesAndNoZ) {
    const std::string child = "'Children': [{'ctype': 'LayerObjectData', 'Name': 'child'}]}";
    const HXLayerJson* layout = showChildren(
        "{'ctype': 'SpriteObjectData', 'Name': 'plain', 'LayoutOnly': true, " + child +
        ", {'ctype': 'SpriteObjectData', 'Name': 'guide', 'EditorOnly': true, " + child +
        ", {'ctype': 'spriteobjectdata', 'Name': 'misspelt', " + child +
        ", {'ctype': 'KRSpineObjectData', 'Name': 'bird', 'JsonFile': {'Path': 'none.json'}, " + child +
        ", {'ctype': 'ParticleObjectData', 'Name': 'dust', 'FileData': {'Path': 'none.plist'}, " + child +
        ", {'ctype': 'GameMapObjectData', 'Name': 'map', " + child +
        ", {'ctype': 'SingleNodeObjectData', 'Name': 'last'}");
    EXPECT_THAT(namesIn(layout), ElementsAre("plain", "child", "last"));
    // A layout-only sprite becomes a plain node without the HXBase side, yet it keeps its name and
    // its children.
    EXPECT_EQ(layout->getSubBase("plain"), nullptr);
    EXPECT_EQ(layout->getSubNode("plain")->z(), 10);
    // Each node that is made takes the next multiple of 10 as its z. The five skipped ones use
    // none up, so the last is at 20 and not at 70.
    EXPECT_EQ(layout->getSubNode("last")->z(), 20);
}

// The first panel is 40 by 40 and blue, as only blue is left at its default of 255. Its 20 by 10
// picture is centred without stretching and covers x from 10 to 30 and y from 15 to 25. The child
// starts at x = 30 and would reach 50, but clipping cuts it at 40.
TEST_F(Layout2xTest, PanelsDrawTheirBackgroundsAndClip) {
    showChildren(R"(
        {'ctype': 'PanelObjectData', 'Size': {'X': 40, 'Y': 40}, 'ComboBoxIndex': 1, 'SingleColor': {'R': 0, 'G': 0},
         'FileData': {'Path': 'green.png'}, 'ClipAble': true, 'Children': [
            {'ctype': 'SpriteObjectData', 'Position': {'X': 30}, 'FileData': {'Path': 'red.png'}}]},
        {'ctype': 'PanelObjectData', 'Position': {'Y': 100}, 'Size': {'X': 200, 'Y': 10}, 'ComboBoxIndex': 2,
         'FirstColor': {'G': 0, 'B': 0}, 'EndColor': {'R': 0, 'G': 0}, 'ColorVector': {'ScaleX': 1, 'ScaleY': 0}},
        {'ctype': 'PanelObjectData', 'Position': {'Y': 200}, 'Size': {'X': 90, 'Y': 50}, 'Scale9Enable': true, 'FileData': {'Path': 'red.png'}},
        {'ctype': 'ImageViewObjectData', 'Position': {'Y': 300}, 'Size': {'X': 90, 'Y': 50}, 'FileData': {'Path': 'green.png'}})");
    const Image frame = drawFrame();
    EXPECT_THAT(pixelAt(frame, 3, 3), looksLike(ink::blue));
    EXPECT_THAT(pixelAt(frame, 20, 20), looksLike(ink::green));
    EXPECT_THAT(pixelAt(frame, 35, 5), looksLike(ink::red));
    EXPECT_THAT(pixelAt(frame, 45, 5), looksLike(ink::black));
    // The gradient runs along x from red to blue, so the two ends of the 200 wide panel show the
    // pure colours.
    EXPECT_THAT(pixelAt(frame, 0, 105), looksLike(ink::red));
    EXPECT_THAT(pixelAt(frame, 199, 105), looksLike(ink::blue));
    // These points lie near the far corner of a 90 by 50 area, well beyond the 20 by 10 of the
    // picture. They show that a scale-nine panel and an image view stretch their picture, which a
    // plain panel does not.
    EXPECT_THAT(pixelAt(frame, 85, 245), looksLike(ink::red));
    EXPECT_THAT(pixelAt(frame, 85, 345), looksLike(ink::green));
}

// A button whose pressed picture differs from the normal one shows the press by changing pictures,
// so its effect is off. With the same picture for both, the effect stays on.
TEST_F(Layout2xTest, ButtonsLoseTheirPressEffectOnlyToAnotherPicture) {
    HXLayerJson* layout = showChildren(R"(
        {'ctype': 'ButtonObjectData', 'Name': 'two', 'NormalFileData': {'Path': 'red.png'}, 'PressedFileData': {'Path': 'green.png'},
         'ButtonText': 'Go', 'FontSize': 30},
        {'ctype': 'ButtonObjectData', 'Name': 'one', 'NormalFileData': {'Path': 'red.png'}, 'PressedFileData': {'Path': 'red.png'},
         'DisabledFileData': {'Path': 'green.png'}, 'DisplayState': false, 'Size': {'X': 60, 'Y': 30}})");
    const HXButton* two = layout->getSubButton("two");
    EXPECT_FALSE(two->getClickEffect());
    EXPECT_EQ(two->getTitleControl()->text(), "Go");
    EXPECT_EQ(two->getTitleControl()->fontSize(), 30);
    int taps = 0;
    layout->setSubNodeOnClick(
        "two", [&] { ++taps; }, 2);
    // Attaching a click handler must not switch the effect back on.
    EXPECT_FALSE(two->getClickEffect());
    // Both buttons lie at the origin and the second has the higher z. The touch still reaches the
    // first, because the second is disabled.
    down({5, 5});
    EXPECT_EQ(two->getSpriteFileName(), "green.png");
    up();
    EXPECT_EQ(two->getSpriteFileName(), "red.png");
    EXPECT_EQ(taps, 1);

    const HXButton* one = layout->getSubButton("one");
    EXPECT_TRUE(one->getClickEffect());
    EXPECT_FALSE(one->isEnabled());
    // A disabled button shows its own picture at once, and the size in the file wins over the 20
    // by 10 of that picture.
    EXPECT_EQ(one->getSpriteFileName(), "green.png");
    EXPECT_EQ(one->contentSize(), Size(60, 30));
}

// The mere presence of the callback key turns the small nameless panel into a touch target. It
// lies above the floor and swallows the tap at (20, 20), while the tap at (100, 100) is outside
// its 50 by 50 and reaches the floor.
TEST_F(Layout2xTest, ACallbackNameMakesATargetThatSwallows) {
    HXLayerJson* layout = showChildren(R"(
        {'ctype': 'PanelObjectData', 'Name': 'floor', 'Size': {'X': 200, 'Y': 200}},
        {'ctype': 'PanelObjectData', 'Size': {'X': 50, 'Y': 50}, 'CallBackName': ''})");
    int taps = 0;
    EXPECT_NE(layout->setSubNodeOnClick("floor", [&] { ++taps; }), nullptr);
    // A name that is not found gives null and no failure, so a caller can tell whether the handler
    // was attached.
    EXPECT_EQ(layout->setSubNodeOnClick("absent", [] {}), nullptr);
    tap({20, 20});
    EXPECT_EQ(taps, 0);
    tap({100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(Layout2xTest, ReadsLabelsSkeletonsParticlesAndMaps) {
    const HXLayerJson* layout = showChildren(R"(
        {'ctype': 'TextObjectData', 'Name': 'text', 'LabelText': 'Hi', 'FontSize': 22, 'CColor': {'R': 9}, 'IsCustomSize': true,
         'Size': {'X': 80, 'Y': 40}, 'HorizontalAlignmentType': 'HT_Left', 'VerticalAlignmentType': 'VT_Center'},
        {'ctype': 'TextBMFontObjectData', 'Name': 'digits', 'LabelText': '111', 'LabelBMFontFile_CNB': {'Path': 'font.fnt'}},
        {'ctype': 'KRSpineObjectData', 'Name': 'bird', 'JsonFile': {'Path': 'bird/bird.json'}, 'Skin': 'blue', 'Animation': 'fly',
         'Position': {'X': 200, 'Y': 200}},
        {'ctype': 'KRSpineObjectData', 'Name': 'still', 'JsonFile': {'Path': 'bird/bird.json'}, 'Animation': 'fly', 'AutoPlay': false},
        {'ctype': 'ParticleObjectData', 'Name': 'dust', 'FileData': {'Path': 'dust.plist'}, 'BlendFunc': {'Src': 1, 'Dst': 1}},
        {'ctype': 'GameMapObjectData', 'Name': 'map', 'FileData': {'Path': 'map.tmx'}})");
    // This stops the test before the getters are used: an asset that was not found is then
    // reported by name, instead of ending in a null pointer further down.
    ASSERT_THAT(missingSoFar(), IsEmpty());
    const Label* text = layout->getSubLabel("text");
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_EQ(text->fontSize(), 22);
    EXPECT_EQ(text->contentSize(), Size(80, 40));
    EXPECT_EQ(text->horizontalAlignment(), HAlign::Right);
    EXPECT_EQ(text->verticalAlignment(), VAlign::Center);
    // The colour of a label goes to its text, and the colour of the node itself stays white.
    EXPECT_EQ(text->textColor(), Rgba(9, 255, 255, 255));
    EXPECT_EQ(text->color(), Rgb::white());
    // Three glyphs of 8 each make 24.
    EXPECT_EQ(layout->getSubLabel("digits")->contentSize(), Size(24, 8));
    EXPECT_EQ(layout->getSubSkeleton("bird")->getPlayingAnimationName(), "fly");
    // A skeleton loops here without being told to, whereas the one in the 1.x test does not.
    EXPECT_TRUE(layout->getSubSkeleton("bird")->isAnimationLoop());
    // The default skin of the bird is empty, so a blue pixel can appear only if the skin named in
    // the file was applied.
    EXPECT_THAT(pixelAt(drawFrame(), 200, 200), looksLike(ink::blue));
    EXPECT_EQ(layout->getSubSkeleton("still")->getPlayingAnimationName(), "");
    // No atlas is named in the file; its path is that of the JSON file with the ending changed.
    EXPECT_EQ(layout->getSubSkeleton("still")->getAtlasFile(), "bird/bird.atlas");
    EXPECT_EQ(layout->getSubParticle("dust")->blendFunc(), BlendFunc::additive());
    EXPECT_NE(layout->getSubTMXTiledMap("map"), nullptr);
}

// The same two sprites go into three kinds of containers. Each counts them as items, but only the
// list view arranges them itself.
TEST_F(Layout2xTest, ListsTakeTheirChildrenAsItems) {
    const std::string items = R"('Size': {'X': 100, 'Y': 100}, 'Children': [
        {'ctype': 'SpriteObjectData', 'Position': {'Y': 130}, 'FileData': {'Path': 'red.png'}},
        {'ctype': 'SpriteObjectData', 'Position': {'Y': 50}, 'FileData': {'Path': 'red.png'}}]})";
    const HXLayerJson* layout = showChildren(
        "{'ctype': 'ListViewObjectData', 'Name': 'list', 'DirectionType': 'Vertical', " + items +
        ", {'ctype': 'ScrollViewObjectData', 'Name': 'scroll', 'ScrollDirectionType': 'Vertical', " + items +
        ", {'ctype': 'PageViewObjectData', 'Name': 'pages', 'ScrollDirectionType': 'Vertical', " + items);
    const auto describe = [&](const char* name) {
        const HXScrollLayer* list = layout->getSubScrollLayer(name);
        // The second sprite is the last child and has y = 50 in the file. The scroll and page
        // views leave it there, while the list moves it to 10, which is also the height of one
        // picture. A page view comes out horizontal although the file says vertical.
        return std::tuple(list->isHScrollbox(), list->pageMode, list->getItemCount(),
                          HXBase::convertToHXBase(list->children().back())->getSavedPosition().y);
    };
    EXPECT_EQ(describe("list"), std::tuple(false, false, 2, 10));
    EXPECT_EQ(describe("scroll"), std::tuple(false, false, 2, 50));
    EXPECT_EQ(describe("pages"), std::tuple(true, true, 2, 50));
}

// File a holds b twice, and b holds both a and itself. A file that is still being read further up
// the chain gives an empty layout under its name, which ends the recursion.
TEST_F(Layout2xTest, NestingEndsAtAFileThatIsBeingRead) {
    const auto nest = [](const std::string& name) {
        return "{'ctype': 'ProjectNodeObjectData', 'Name': '" + name +
               "', 'Position': {'X': 5}, 'FileData': {'Path': '" + name + ".json'}}";
    };
    // This file has to exist before the next line, because show reads the whole chain at once.
    writeLayout("b.json", nest("a") + "," + nest("b"));
    const HXLayerJson* layout = show(writeLayout("a.json", nest("b") + "," + nest("none") + "," + nest("b")));
    EXPECT_THAT(namesIn(layout), ElementsAre("b", "none", "b"));
    // A nested file that does not exist also leaves an empty layout, so its name can still be
    // found.
    EXPECT_THAT(namesIn(layout->getSubLayerJson("none")), IsEmpty());
    // The second b is fetched by index, since a search by name stops at the first. It has its full
    // contents again: the check covers only files that are open at that moment, not those already
    // finished.
    const auto* second = dynamic_cast<HXLayerJson*>(layout->getSubNodeByIndex(2));
    EXPECT_EQ(second->position().x, 5);
    EXPECT_THAT(namesIn(second), ElementsAre("a", "b"));
    EXPECT_THAT(namesIn(second->getSubLayerJson("a")), IsEmpty());
    EXPECT_THAT(namesIn(second->getSubLayerJson("b")), IsEmpty());
}

// For these root types the root object makes no node and its own options are dropped. The layout
// therefore keeps the size of the window and stays at (0, 0) despite the x of 9, and the child
// becomes its direct child.
TEST_F(Layout2xTest, ARootThatIsNoLayerGivesOnlyItsChildren) {
    for (const std::string type : {"Sprite", "Text", "ListView", "ProjectNode", "GameNode"}) {
        const HXLayerJson* layout = show(
            write("root.json", "{'Content': {'Content': {'ObjectData': {'ctype': '" + type + R"(ObjectData',
            'Position': {'X': 9}, 'FileData': {'Path': 'red.png'}, 'Children': [{'ctype': 'LayerObjectData', 'Name': 'child'}]}}}})"));
        EXPECT_THAT(namesIn(layout), ElementsAre("child")) << type;
        EXPECT_EQ(layout->getSubNode("child")->parent(), layout);
        EXPECT_EQ(layout->boundingBox(), Rect(Vec2(0, 0), windowSize()));
    }
}

// Two nodes may share a name. The button comes first in the file, so both getters return it: a
// button also counts as a sprite. Names are case-sensitive, and an index out of range gives null
// or an empty key instead of failing.
TEST_F(Layout2xTest, TheRegistryFindsTheFirstOfAName) {
    HXLayerJson* layout = showChildren(
        "{'ctype': 'ButtonObjectData', 'Name': 'twin'}, {'ctype': 'SpriteObjectData', 'Name': 'twin'}");
    EXPECT_EQ(layout->getSubSprite("twin"), layout->getSubButton("twin"));
    EXPECT_EQ(layout->getSubNode("Twin"), nullptr);
    EXPECT_EQ(layout->getSubNodeByIndex(-1), nullptr);
    EXPECT_EQ(layout->getSubKeyByIndex(2), "");
    layout->removeSubNode("twin");
    EXPECT_EQ(layout->getSubButton("twin"), nullptr);
    // Only the first twin left the tree. The remaining child is the sprite, which the button
    // getter cannot return.
    EXPECT_EQ(layout->children().size(), 1u);
    // The registry accepts nodes that are not children of the layout, here the layout itself and
    // the scene above it. The name twin is listed once afterwards.
    layout->setSubNode("twin", layout);
    layout->setSubNode("new", scene());
    EXPECT_THAT(namesIn(layout), ElementsAre("twin", "new"));
    EXPECT_EQ(layout->getSubKeyByNode(layout), "twin");

    // Loading another file into a layout in use drops both the registry and the children,
    // including the entries added by hand above.
    layout->initFromJsonFile(writeLayout("empty.json", ""));
    EXPECT_THAT(namesIn(layout), IsEmpty());
    EXPECT_THAT(layout->children(), IsEmpty());
}

// With true the new node takes over the look of the old one, such as its position, scale and
// opacity. With false it gets only its place: the name, z and tag. The tag of 4 has by then passed
// through the first replacement to the second.
TEST_F(Layout2xTest, AReplacedNodeAndItsDescendantsAreForgotten) {
    HXLayerJson* layout = showChildren(
        R"({'ctype': 'SpriteObjectData', 'Name': 'old', 'Tag': 4, 'Position': {'X': 9}, 'Alpha': 50,
        'Scale': {'ScaleX': 2, 'ScaleY': 3}, 'Children': [{'ctype': 'SpriteObjectData', 'Name': 'inside'}]})");
    const Node* inside = layout->getSubNode("inside");
    Node* alike = Node::create();
    layout->replaceSubNode("old", alike, true);
    EXPECT_EQ(std::tuple(alike->position().x, alike->scaleY(), alike->opacity()), std::tuple(9, 2, 50));
    Node* plain = Node::create();
    layout->replaceSubNode("old", plain, false);
    EXPECT_EQ(std::tuple(plain->name(), plain->z(), plain->tag(), plain->position().x),
              std::tuple("old", 10, 4, 0));
    EXPECT_THAT(layout->children(), ElementsAre(plain));
    EXPECT_EQ(layout->getSubNode("old"), plain);

    // The inner sprite went away with its parent, and after a frame its name is no longer found.
    // The pointer may be stale from here on, so it serves only as a key to look up, and nothing is
    // read through it.
    tick();
    EXPECT_EQ(layout->getSubNode("inside"), nullptr);
    EXPECT_EQ(layout->getSubKeyByNode(inside), "");
    EXPECT_EQ(layout->getSubKeyByNode(nullptr), "");
}

} // namespace
} // namespace kovra
