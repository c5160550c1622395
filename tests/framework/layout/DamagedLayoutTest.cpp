/*
 * Takes one valid layout text of each generation, swaps a single value at a time for an unsuitable
 * one and puts the result through loading, preloading, playing, dragging and painting. These runs
 * make no comparisons: they pass if nothing crashes. Files that hold no layout at all are tested
 * apart, and must give null and a report. The texts and the search pattern depend on each other,
 * since the pattern finds members by their single quotes.
 */
#include "LayoutTest.h"
#include "engine/render/RenderTexture.h"
#include "framework/layout/HXLayerJson1x.h"

#include <random>
#include <regex>

namespace kovra {
namespace {

// Between them these use every kind of node and of key.
constexpr const char* secondGeneration = R"({'Content': {'Content': {
  'AnimationList': [{'Name': 'a', 'StartIndex': 1, 'EndIndex': 3}],
  'Animation': {'Duration': 4, 'Speed': 1, 'Timelines': [
    {'ActionTag': 1, 'Property': 'Position', 'Frames': [{'FrameIndex': 0, 'X': 1, 'EasingData': {'Type': -1}, 'Points': [{'X': 0}, {'Y': 1}]}, {'FrameIndex': 3, 'X': 5}]},
    {'ActionTag': 1, 'Property': 'Alpha', 'Frames': [{'Value': 9, 'EasingData': {'Type': 23}}, {'FrameIndex': 3}]},
    {'ActionTag': 1, 'Property': 'FileData', 'Frames': [{'TextureFile': {'Type': 'Normal', 'Path': 'green.png'}}]},
    {'ActionTag': 2, 'Property': 'ActionValue', 'Frames': [{'FrameIndex': 1, 'InnerActionType': 'LoopAction', 'SingleFrameIndex': 2}]}]},
  'ObjectData': {'ctype': 'LayerObjectData', 'Size': {'X': 90, 'Y': 90}, 'ComboBoxIndex': 2, 'ColorVector': {'ScaleX': 0, 'ScaleY': 1}, 'ClipAble': true, 'Children': [
    {'ctype': 'SpriteObjectData', 'Name': 'a', 'ActionTag': 1, 'FileData': {'Path': 'red.png'}, 'Scale': {'ScaleX': 2}, 'BlendFunc': {'Src': 1}, 'CallBackName': 'a'},
    {'ctype': 'ProjectNodeObjectData', 'ActionTag': 2, 'FileData': {'Path': 'whole.json'}},
    {'ctype': 'ListViewObjectData', 'DirectionType': 'Vertical', 'Size': {'X': 50, 'Y': 50}, 'ComboBoxIndex': 1, 'Children': [
      {'ctype': 'ButtonObjectData', 'NormalFileData': {'Path': 'red.png'}, 'ButtonText': 'a', 'FontSize': 9, 'Position': {'Y': 70}},
      {'ctype': 'ImageViewObjectData', 'FileData': {'Path': 'red.png'}, 'Size': {'X': 40}, 'Scale9Enable': true, 'Scale9Width': 4}]},
    {'ctype': 'TextObjectData', 'LabelText': 'a b', 'FontSize': 9, 'IsCustomSize': true, 'Size': {'X': 9, 'Y': 9}, 'ShadowEnabled': true,
     'FontResource': {'Path': 'none.ttf'}, 'OutlineEnabled': true, 'OutlineSize': 1},
    {'ctype': 'TextBMFontObjectData', 'LabelText': '1', 'LabelBMFontFile_CNB': {'Path': 'font.fnt'}},
    {'ctype': 'KRSpineObjectData', 'JsonFile': {'Path': 'bird/bird.json'}, 'Skin': 'blue', 'Animation': 'fly', 'LayoutOnly': false},
    {'ctype': 'ParticleObjectData', 'FileData': {'Path': 'dust.plist'}},
    {'ctype': 'GameMapObjectData', 'FileData': {'Path': 'map.tmx'}}]}}}})";

// customProperty holds JSON of its own inside a string. Its escaped quotes don't end the value for
// the search pattern, so it is replaced as a whole.
constexpr const char* firstGeneration = R"({'textures': [], 'texturesPng': [],
  'animation': {'actionlist': [{'name': 'a', 'loop': true, 'unittime': 0.01, 'actionnodelist': [
    {'name': 'a', 'ActionTag': 1, 'actionframelist': [{'frameid': 1, 'tweenType': 22, 'rotation': 5}, {'frameid': 2, 'opacity': 9, 'scalex': 2}]}]}]},
  'widgetTree': {'classname': 'Panel', 'options': {'classname': 'Panel', 'width': 90, 'height': 90, 'clipAble': true}, 'children': [
    {'classname': 'ImageView', 'options': {'classname': 'ImageView', 'name': 'a', 'ZOrder': 1, 'fileNameData': {'path': 'red.png'}}},
    {'classname': 'ListView', 'options': {'classname': 'ListView', 'direction': 1, 'height': 9, 'editorClipAble': true}, 'children': [
      {'classname': 'Button', 'options': {'classname': 'Button', 'normalData': {'path': 'red.png'}, 'text': 'a', 'fontName': 'a', 'fontSize': 9}}]},
    {'classname': 'Label', 'options': {'classname': 'Label', 'text': 'a', 'areaWidth': 9, 'areaHeight': 9, 'hAlignment': 1, 'fontSize': 9}},
    {'classname': 'LabelBMFont', 'options': {'classname': 'LabelBMFont', 'text': '1', 'fileNameData': {'path': 'font.fnt'}}},
    {'classname': 'KRSpineView', 'options': {'classname': 'KRSpineView', 'ignoreSize': false,
     'customProperty': '{\'JsonFile\': \'bird/bird.json\', \'AtlasFile\': \'bird/bird.atlas\'}'}}]}})";

class DamagedLayoutTest : public LayoutTest {
protected:
    // Gives each plain value of the text in turn other values: extreme ones, and some from elsewhere in it.
    void mutateEveryValue(const std::string& text) {
        // Group 1 is the value: a quoted string with its escapes, or a bare number or word.
        // Objects and arrays don't match, but the members inside them do. The pattern expects
        // exactly one space after the colon, so a member written otherwise would be left out of
        // the test without notice.
        static const std::regex member(R"('\w+': ('(?:[^'\\]|\\.)*'|[-\w.]+))");
        // The matches point into text, which therefore has to live and stay unchanged until the
        // loops are done.
        const std::vector<std::smatch> members(std::sregex_iterator(text.begin(), text.end(), member), {});
        // Without a seed of its own the generator gives the same sequence in every run, so a
        // failure can be repeated.
        std::minstd_rand random;
        for (const std::smatch& place : members) {
            // For bare values: a missing one, a wrong type, zero, a number far outside the range
            // of int, and the largest 32-bit int.
            std::vector<std::string> values{"null", "[{}]", "0", "-1e38", "2147483647"};
            if (place.str(1).starts_with('\''))
                values = {"1", "''", "'mutant.json'", members[random() % members.size()].str(1)};
            // Every type is tried in the place of every other.
            for (const std::smatch& other : members)
                if (isType(place) && isType(other)) values.push_back(other.str(1));
            // The replacement is made in a fresh copy, so one value differs at a time and the
            // positions found in text stay right.
            for (const std::string& value : values)
                exercise(std::string(text).replace(place.position(1), place.length(1), value));
        }
    }

    // The whole match begins with its key: ctype in the second generation, classname in the first.
    // There a node names its class twice, and as the two are replaced one by one, they also get to
    // contradict each other.
    static bool isType(const std::smatch& member) {
        return member.str().starts_with("'ctype'") || member.str().starts_with("'classname'");
    }

    // The text is stored as mutant.json, the name that mutateEveryValue also puts in place of
    // strings, so a path inside a layout can lead back to the layout itself.
    void exercise(const std::string& text) {
        HXLayerJson* layout = show(write("mutant.json", text));
        PreloadJsonResourceInfo record;
        // Both preloaders read the file, whichever generation it was written for.
        HXLayerJson1x::parseJsonPreloadRoot(&record, Json::load("mutant.json"));
        HXLayerJson2x::parseJsonPreloadRoot(&record, Json::load("mutant.json"));
        layout->playAllAnimation(false, true);
        layout->playAnimationFramesOnly("a");
        drag({10, 10}, {10, 40}, 2);
        RenderTexture* canvas = RenderTexture::create(64, 64);
        canvas->begin();
        canvas->paint(layout);
        canvas->end();
        // Takes the layout out of the scene, so that the next text starts without it.
        layout->removeFromParent();
    }
};

TEST_F(DamagedLayoutTest, AFileThatIsNoLayoutGivesNullAndIsReported) {
    for (const std::string& file :
         {std::string("absent.json"), write("empty.json", ""), write("list.json", "[1]"),
          write("cut.json", std::string(secondGeneration, 500)),
          write("deep.json", std::string(100000, '['))}) {
        // The reports are cleared for each file. Three attempts to create a layout must then leave
        // a single report that names it. The last file, 100000 open brackets, would exhaust the
        // stack of a parser that recursed without a limit.
        forgetMissing();
        EXPECT_EQ(HXLayerJson::create(file), nullptr);
        EXPECT_EQ(HXLayerJson1x::create(file), nullptr);
        EXPECT_EQ(HXLayerJson2x::create(file), nullptr);
        EXPECT_THAT(missingSoFar(), testing::ElementsAre(testing::HasSubstr(file)));
    }
}

TEST_F(DamagedLayoutTest, NoValueCrashesTheSecondGeneration) {
    // The text contains a project node that loads whole.json, so this file refers to itself and
    // the loader has to bring that to an end.
    write("whole.json", secondGeneration);
    mutateEveryValue(secondGeneration);
}

TEST_F(DamagedLayoutTest, NoValueCrashesTheFirstGeneration) {
    mutateEveryValue(firstGeneration);
}

} // namespace
} // namespace kovra
