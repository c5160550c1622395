// The ground of the layout tests: a folder with one small asset of each kind, and a short way to write
// layouts. JSON is written here with ' for ".
#pragma once

#include "framework/layout/HXLayerJson2x.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"
#include "framework/utils/HXUtils.h"
#include "support/DrawingTest.h"

namespace kovra {

// Builds on the drawing fixture, which supplies the folder, the scene and the clock. A test calls
// showChildren, or write and then show; the assets are already on disk by then, because the
// constructor writes them.
class LayoutTest : public DrawingTest {
protected:
    // Sizes and colours are chosen so that tests can tell the assets apart: pictures are 20 by 10,
    // while the glyph, the skeleton's region and the tile are 8 by 8.
    LayoutTest() {
        writePicture("red.png", Image(20, 10, ink::red));
        writePicture("green.png", Image(20, 10, ink::green));
        writePicture("font.png", Image(8, 8, ink::white));
        writePicture("bird/page.png", Image(8, 8, ink::blue));
        // The font has a single character, number 49, which is the digit 1. Labels in this font
        // can therefore use only that digit.
        write("font.fnt", "common lineHeight=8\npage id=0 file='font.png'\nchar id=49 x=0 y=0 width=8 "
                          "height=8 xadvance=8\n");
        write("bird/bird.atlas", "\npage.png\nbody\n  xy: 0, 0\n  size: 8, 8\n");
        // The body is attached only in the blue skin. With the default skin the skeleton draws
        // nothing.
        write(
            "bird/bird.json",
            R"({'bones': [{'name': 'root'}], 'slots': [{'name': 'body', 'bone': 'root', 'attachment': 'body'}],
            'skins': {'default': {}, 'blue': {'body': {'body': {'width': 8, 'height': 8}}}},
            'animations': {'fly': {'bones': {'root': {'rotate': [{'time': 0}, {'time': 1, 'angle': 9}]}}}}})");
        write("dust.plist", "<plist><dict><key>maxParticles</key><integer>5</integer><key>texture</"
                            "key><string>red.png</string></dict></plist>");
        write("map.tmx", R"(<map width='1' height='1' tilewidth='8' tileheight='8'>
            <tileset firstgid='1' tilewidth='8' tileheight='8'><image source='font.png'/></tileset>
            <layer name='ground' width='1' height='1'><data encoding='csv'>1</data></layer></map>)");
    }

    ~LayoutTest() override {
        HXLayerJsonPreload::shutdown();
        HXSkeletonDataCache::getInstance()->removeAllSkeletonData();
    }

    // Every single quote is exchanged, so a text cannot contain an apostrophe. An escaped one
    // becomes an escaped double quote. The name is returned so that the call can stand inside
    // show.
    std::string write(const std::string& file, const std::string& text) const {
        folder.write(file, HXUtils::replaceAll(text, "'", "\""));
        return file;
    }

    // A 2.x file whose root layer has these children. `rest` holds further members of the content object.
    std::string writeLayout(const std::string& file, const std::string& children,
                            const std::string& rest = "'x': 0") const {
        // The rest is placed beside the root object, where the timelines belong, and follows a
        // comma; this is why its default is a filler and not empty.
        return write(file, "{'Content': {'Content': {'ObjectData': {'ctype': 'LayerObjectData', 'Size': "
                           "{'X': 400, 'Y': 300}, 'Children': [" +
                               children + "]}, " + rest + "}}}");
    }

    // Throws instead of using an ASSERT, which works only in functions that return nothing. The
    // exception still fails the test, and callers need no null check.
    HXLayerJson* show(const std::string& file) {
        HXLayerJson* layout = HXLayerJson::create(file);
        if (!layout) throw std::runtime_error(file + " gave no layout");
        scene()->addChild(layout);
        return layout;
    }

    // Reuses one file name, so a second call in the same test overwrites the file of the first.
    HXLayerJson* showChildren(const std::string& children) {
        return show(writeLayout("layout.json", children));
    }

    // Gives the names in registry order. Nodes inside a nested layout are not among them, because
    // that layout keeps a registry of its own.
    static std::vector<std::string> namesIn(const HXLayerJson* layout) {
        std::vector<std::string> names;
        for (int i = 0; i < layout->getSubNodeCount(); ++i) names.push_back(layout->getSubKeyByIndex(i));
        return names;
    }
};

} // namespace kovra
