/*
 * Measures and renders lines of text with SDL_ttf, using fonts from files and from the system's
 * font folders. A line is split by runsOf into runs that share a face, and both widthOf and set
 * walk those runs, so that measured and drawn positions agree. Faces come from openFace, which
 * keeps one per file and size and shares them between fonts. A face's outline setting is therefore
 * shared state too, and has to be put back after use.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Surface.h"
#include "engine/text/Wrapping.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <filesystem>
#include <map>

namespace kovra {
namespace {

constexpr const char* systemFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
// Latin letters first, then Chinese, then what most systems have.
constexpr const char* fallbackFonts[] = {"Quicksand-Bold", "wqy-microhei", "DejaVuSans"};
constexpr int largestSize = 512;

// Makes spellings of a name comparable: "DejaVu Sans" and "DejaVuSans" both become "dejavusans".
// The unsigned char matters, as std::isalnum is undefined for negative values.
std::string squashed(std::string_view name) {
    std::string result;
    for (const unsigned char c : name)
        if (std::isalnum(c)) result += static_cast<char>(std::tolower(c));
    return result;
}

// Maps squashed file names to paths. With the error code, a folder that is missing or can't be
// read ends the loop instead of throwing. emplace keeps the first file found under a name.
std::map<std::string, std::string> findSystemFonts() {
    std::map<std::string, std::string> files;
    for (const char* folder : systemFontFolders) {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
             entry.increment(error)) {
            const std::filesystem::path& path = entry->path();
            if (path.extension() == ".ttf" || path.extension() == ".ttc" || path.extension() == ".otf")
                files.emplace(squashed(path.stem().string()), path.string());
        }
    }
    return files;
}

// Faces are few and stay open for good, as do the bytes that they read from. Null for a bad file.
TTF_Font* openFace(const std::string& file, int size) {
    struct Typeface {
        std::optional<std::string> bytes;
        std::map<int, TTF_Font*> sizes;
    };
    static auto& typefaces = *new std::map<std::string, Typeface>;
    if (file.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;

    Typeface& typeface = typefaces[Files::fullPath(file)];
    // A failed read leaves bytes empty and is tried again on the next call. A face that fails to
    // open is stored as null below, so it is reported once for each size.
    if (!typeface.bytes) typeface.bytes = Files::read(file);
    if (!typeface.bytes) return nullptr;
    const auto [face, isNew] = typeface.sizes.try_emplace(size);
    if (isNew) {
        // The stream reads the stored bytes in place, so they must never change or move while the
        // face is open; map nodes keep their address. The 1 passed below hands the stream to
        // SDL_ttf to close.
        SDL_RWops* stream =
            SDL_RWFromConstMem(typeface.bytes->data(), static_cast<int>(typeface.bytes->size()));
        face->second = stream ? TTF_OpenFontRW(stream, 1, size) : nullptr;
        if (face->second)
            TTF_SetFontHinting(face->second, TTF_HINTING_LIGHT);
        else
            reportMissing("font", file, "not a TrueType font");
    }
    return face->second;
}

class TrueTypeFont : public Font {
public:
    // Falls back to the first listed font that opens. If none does, face_ stays null: the line
    // height is 0 and runsOf returns nothing.
    TrueTypeFont(const std::string& file, int size) : size_(size), face_(openFace(file, size)) {
        for (const char* name : fallbackFonts)
            if (!face_) face_ = openFace(systemFile(name), size);
    }

    float lineHeight() const override { return face_ ? TTF_FontLineSkip(face_) : 0; }

    float widthOf(std::string_view line) const override {
        float width = 0;
        for (const Run& run : runsOf(line)) width += run.width();
        return width;
    }

    std::vector<Glyphs> set(std::string_view line, int fattening) const override {
        std::vector<Glyphs> glyphs;
        float x = 0;
        for (const Run& run : runsOf(line)) {
            if (Texture* texture = run.render(fattening)) {
                // Puts runs on one baseline, with y pointing up from the top of the line. With
                // ascents of 34 here and 30 in the main face, and a fattening of 2, top is 6; the
                // baseline lies 2 + 34 below that, at -30, just where the main face has it.
                const float top = TTF_FontAscent(run.face) - TTF_FontAscent(face_) + fattening;
                const Size size = texture->size();
                glyphs.push_back({texture, {{{}, size}, {{x - fattening, top - size.height}, size}}});
            }
            // Advances by the width without the outline, so fattened glyphs stay centred behind
            // the plain ones.
            x += run.width();
        }
        return glyphs;
    }

private:
    // Neighbouring characters that come from one face.
    struct Run {
        TTF_Font* face;
        std::string text;

        int width() const {
            int width = 0;
            TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
            return width;
        }

        Texture* render(int fattening) const {
            // The face is shared, so an outline left on would widen later measurements and
            // renderings.
            if (fattening > 0) TTF_SetFontOutline(face, fattening);
            Surface surface(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}));
            if (fattening > 0) TTF_SetFontOutline(face, 0);
            const std::optional<Image> image = toImage(std::move(surface), Image::Alpha::Premultiplied);
            return image ? Texture::create(*image) : nullptr;
        }
    };

    // Needs a face_ that isn't null, which runsOf checks. When no fallback has the character
    // either, the main face draws its own sign for a missing glyph.
    TTF_Font* faceFor(char32_t code) const {
        if (TTF_GlyphIsProvided32(face_, code)) return face_;
        for (const char* name : fallbackFonts) {
            TTF_Font* face = openFace(systemFile(name), size_);
            if (face && TTF_GlyphIsProvided32(face, code)) return face;
        }
        return face_;
    }

    std::vector<Run> runsOf(std::string_view line) const {
        std::vector<Run> runs;
        if (!face_) return runs;
        for (const Utf8Character& character : charactersOf(line)) {
            // Control characters such as tabs are dropped, and so take no width.
            if (character.code < ' ') continue;
            TTF_Font* face = faceFor(character.code);
            if (runs.empty() || runs.back().face != face) runs.push_back({face});
            runs.back().text += character.bytes;
        }
        return runs;
    }

    int size_;
    TTF_Font* face_;
};

} // namespace

std::shared_ptr<const Font> Font::trueType(const std::string& file, int size) {
    return std::make_shared<TrueTypeFont>(file, std::clamp(size, 1, largestSize));
}

std::string Font::systemFile(const std::string& name) {
    static const std::map<std::string, std::string> files = findSystemFonts();
    const std::string wanted = squashed(name);
    // The first name not less than the wanted one is also the first that could begin with it, so
    // "quicksand" finds "quicksandbold", and an exact match comes before longer names.
    const auto found = files.lower_bound(wanted);
    return !wanted.empty() && found != files.end() && found->first.starts_with(wanted) ? found->second : "";
}

} // namespace kovra
