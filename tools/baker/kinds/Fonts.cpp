/*
 * Bakes each data-font element into a .fnt text and a .png page beside it, keeping glyphs, bitmaps
 * and atlas spots in the same order so that one index finds all three.
 */
#include "baker/core/Files.h"
#include "baker/drawing/Picture.h"
#include "baker/kinds/Atlas.h"
#include "baker/kinds/Kinds.h"

#include <glib.h>

namespace kovra::baker {

void bakeFonts(const Drawing& drawing, Output& output) {
    for (const Element* font : drawing.root().findAll("data-font")) {
        const std::string path = font->assetPath(font->get("data-font"), ".fnt");
        const std::string pagePath = withoutExtension(path) + ".png";
        const auto glyphs = font->findAll("data-glyph");
        std::vector<Bitmap> bitmaps;
        int lineHeight = 0;
        for (const Element* glyph : glyphs) {
            bitmaps.push_back(cutPicture(drawing, *glyph).bitmap);
            lineHeight = std::max(lineHeight, bitmaps.back().size().y);
        }
        const Atlas atlas = packAtlas(bitmaps);
        // The text below declares a single page and puts each glyph on page 0. A font without
        // glyphs still gets here with one page, because packAtlas starts with one.
        if (atlas.pages.size() > 1) font->fail("these glyphs do not fit on one page");

        std::string text = fmt::format(
            "info size={0}\ncommon lineHeight={0} base={0} scaleW={1} scaleH={2} pages=1\n"
            "page id=0 file=\"{3}\"\nchars count={4}\n",
            lineHeight, atlas.pages[0].size().x, atlas.pages[0].size().y, baseName(pagePath), glyphs.size());
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const glm::ivec2 corner = atlas.spots[i].corner, size = bitmaps[i].size();
            // Shorter glyphs are pushed down so that all stand on the bottom of the line: with a
            // line height of 30, a glyph 20 high gets yoffset 10.
            text += fmt::format(
                "char id={} x={} y={} width={} height={} xoffset=0 yoffset={} xadvance={} page=0\n",
                g_utf8_get_char(glyphs[i]->require("data-glyph").c_str()), corner.x, corner.y, size.x, size.y,
                lineHeight - size.y, size.x);
        }
        output.write(path, text);
        writePicture(*font, pagePath, atlas.pages[0], output);
    }
}

} // namespace kovra::baker
