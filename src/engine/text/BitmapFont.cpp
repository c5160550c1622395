/*
 * Reads a text description of a glyph sheet into maps of pages, glyphs and kernings, and sets
 * lines of text from them. Font::bitmap feeds it line by line and hands the font out as const once
 * it is usable. Measuring and placing share one walk, so widths and positions cannot drift apart.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Numbers.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Wrapping.h"

#include <map>
#include <sstream>

namespace kovra {
namespace {

// One line of the file, such as `char id=48 x=0 y=0`.
struct Record {
    std::string line;

    // The space keeps "char" from matching a "chars" line, and "kerning" a "kernings" line.
    bool is(const std::string& kind) const { return line.starts_with(kind + " "); }

    // The view runs on to the end of the line and points into it, so it is good only until the
    // next line is read. The space before the key keeps "x" from matching inside a longer key.
    std::string_view after(const std::string& key) const {
        const size_t found = line.find(" " + key + "=");
        return found == std::string::npos ? "" : std::string_view(line).substr(found + key.size() + 2);
    }

    int number(const std::string& key) const { return parseInt(after(key)); }

    // Spaces within the quotes are kept; a value without an opening quote gives an empty string.
    std::string quoted(const std::string& key) const {
        const std::string_view rest = after(key);
        return rest.starts_with('"') ? std::string(rest.substr(1, rest.find('"', 1) - 1)) : "";
    }
};

class BitmapFont : public Font {
public:
    // False when a page cannot be loaded.
    bool read(const Record& record, const std::string& folder) {
        if (record.is("common")) lineHeight_ = record.number("lineHeight");
        if (record.is("kerning"))
            kernings_[{record.number("first"), record.number("second")}] = record.number("amount");
        if (record.is("char")) addGlyph(record);
        if (!record.is("page")) return true;
        // The stored texture is also the result, so a page that comes back null ends the reading.
        return pages_[record.number("id")] = TextureCache::instance().load(folder + record.quoted("file"));
    }

    bool isUsable() const { return !glyphs_.empty() && !pages_.empty(); }
    float lineHeight() const override { return lineHeight_; }

    float widthOf(std::string_view line) const override {
        return walk(line, [](const Glyph&, float) {});
    }

    std::vector<Glyphs> set(std::string_view line, int) const override {
        std::vector<Glyphs> placed;
        walk(line, [&](const Glyph& glyph, float x) {
            const auto page = pages_.find(glyph.page);
            // A glyph whose page is unknown is not drawn but still takes up its advance. The shift
            // by x applies to the new copy, not to the stored glyph.
            if (page != pages_.end()) placed.emplace_back(page->second, glyph.picture).picture.target.x += x;
        });
        return placed;
    }

private:
    struct Glyph {
        int page;
        Picture picture;
        float advance;
    };

    void addGlyph(const Record& record) {
        const Rect source(record.number("x"), record.number("y"), record.number("width"),
                          record.number("height"));
        // The offset counts down from the line's top while targets count up: height 20 and yoffset
        // 5 put the lower edge at -25 and the upper at -5.
        const Vec2 corner(record.number("xoffset"), -source.height - record.number("yoffset"));
        glyphs_[record.number("id")] = {record.number("page"),
                                        {source, {corner, source.size()}},
                                        static_cast<float>(record.number("xadvance"))};
    }

    // Hands over each glyph with its place, and gives the place after the last.
    template <class Visitor>
    float walk(std::string_view line, Visitor visit) const {
        float x = 0;
        char32_t previous = 0;
        for (const Utf8Character& character : charactersOf(line)) {
            const auto glyph = glyphs_.find(character.code);
            // A character without a glyph takes no room and leaves previous alone, so its
            // neighbours are kerned as a pair.
            if (glyph == glyphs_.end()) continue;
            // Braces evaluate from left to right, so the pair holds the old previous and then the
            // current code. With advances 10 and 9 and a kerning of -2, the second glyph stands at
            // 8 and the width is 17.
            const auto kerning = kernings_.find({std::exchange(previous, character.code), character.code});
            if (kerning != kernings_.end()) x += kerning->second;
            visit(glyph->second, x);
            x += glyph->second.advance;
        }
        return x;
    }

    float lineHeight_ = 0;
    std::map<int, Ref<Texture>> pages_;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
};

} // namespace

std::shared_ptr<const Font> Font::bitmap(const std::string& file) {
    const std::optional<std::string> text = Files::read(file);
    if (!text) return nullptr;
    auto font = std::make_shared<BitmapFont>();
    std::istringstream lines(*text);
    for (Record record; std::getline(lines, record.line);)
        if (!font->read(record, Files::folderOf(file))) return nullptr;
    if (font->isUsable()) return font;
    reportMissing("font", file, "has no glyphs");
    return nullptr;
}

} // namespace kovra
