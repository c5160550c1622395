// A node that shows UTF-8 text: in a TrueType file, in a font of the system, or in a bitmap font.
// Glyphs that the font lacks, Chinese included, come from one that has them. Lines break at "\n" and wrap
// at the width of the dimensions or the maximum line width. The content size always fits the text or
// is the dimensions; the anchor starts at the centre.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

#include <memory>
#include <optional>

namespace kovra {

class Font;

// Numbered as in layout files.
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Node, public Drawable {
public:
    // Empty, in the system's font at size 12.
    static Label* create();
    // A font file that is missing is logged, and the system's font stands in.
    static Label* createWithFontFile(const std::string& text, const std::string& fontFile, float size);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float size);
    // Null when the font is missing.
    static Label* createWithBitmapFont(const std::string& text, const std::string& fontFile);
    Label();

    void setText(const std::string& text);
    const std::string& text() const { return text_; }

    // Each of the three replaces the font in use. An empty file means the system's font.
    void setFontFile(const std::string& file);
    void setSystemFont(const std::string& name);
    bool setBitmapFont(const std::string& file);
    const std::string& fontFile() const { return fontFile_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }

    // The node's colour tints this one, and the outline's and the shadow's too.
    void setTextColor(Rgba color);
    Rgba textColor() const { return textColor_; }
    void setOutline(Rgba color, int width);
    void setShadow(Rgba color, Vec2 offset);

    // A side of 0 follows the text.
    void setDimensions(Size size);
    Size dimensions() const { return dimensions_; }
    void setMaxLineWidth(float width);
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setAlignment(HAlign horizontal) { setAlignment(horizontal, vAlign_); }
    void setAlignment(VAlign vertical) { setAlignment(hAlign_, vertical); }
    HAlign horizontalAlignment() const { return hAlign_; }
    VAlign verticalAlignment() const { return vAlign_; }
    // The text as it is wrapped.
    std::vector<std::string> lines() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Line {
        std::string text;
        Vec2 topLeft;
    };
    struct Piece {
        Ref<Texture> texture;
        Picture picture;
        Rgba color;
    };

    void layOut();
    void buildPieces();
    void addPieces(int fattening, Rgba color, Vec2 offset);

    std::string text_;
    std::string fontFile_;
    std::string systemFont_;
    std::shared_ptr<const Font> font_; // opened when there is text to measure
    bool bitmap_ = false;
    float fontSize_ = 12;
    Rgba textColor_ = Rgb::white();
    Rgba outlineColor_;
    int outlineWidth_ = 0;
    Rgba shadowColor_;
    Vec2 shadowOffset_;
    Size dimensions_;
    float maxLineWidth_ = 0;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    std::vector<Line> lines_;
    std::optional<std::vector<Piece>> pieces_; // made when first drawn
};

} // namespace kovra
