// A way of turning one line of text into pictures: from outlines, or from a sheet of glyphs.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string_view>

namespace kovra {

class Font {
public:
    struct Glyphs {
        Ref<Texture> texture;
        Picture picture; // its target counts from the line's top left, y up
    };

    // A TrueType file among the assets or anywhere else. The system's fonts fill in for the glyphs that it
    // lacks, and for all of them when the file is empty or unreadable.
    static std::shared_ptr<const Font> trueType(const std::string& file, int size);
    // The file of the installed font whose name begins so; empty when there is none.
    static std::string systemFile(const std::string& name);
    // A .fnt file in its text form. Null, with a log line, when it or a page is missing or damaged.
    static std::shared_ptr<const Font> bitmap(const std::string& file);

    virtual ~Font() = default;
    virtual float lineHeight() const = 0;
    virtual float widthOf(std::string_view line) const = 0;
    // Outlines are drawn white and fattened by that many pixels; a sheet's glyphs come as they are.
    virtual std::vector<Glyphs> set(std::string_view line, int fattening) const = 0;
};

} // namespace kovra
