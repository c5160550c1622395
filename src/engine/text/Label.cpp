/*
 * Wraps and aligns text into lines, then draws their glyphs as coloured pictures. Setters that can
 * change measurements call layOut, which loads the font if needed and sets the content size; those
 * that change only the look drop the pieces, which the next draw rebuilds. The node's tint and
 * opacity are applied at each draw, so changing them needs no rebuild.
 */
#include "engine/text/Label.h"

#include "engine/files/Numbers.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/Wrapping.h"

namespace kovra {
namespace {

constexpr int widestOutline = 64;

// How much of the spare room lies before the text.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // Value 0 puts no spare room before the text, 1 half of it and 2 all of it.
    return glm::clamp(static_cast<int>(alignment) / 2.0f, 0.0f, 1.0f);
}

} // namespace

Label* Label::create() {
    return make<Label>();
}

Label* Label::createWithFontFile(const std::string& text, const std::string& fontFile, float size) {
    Label* label = create();
    label->setFontFile(fontFile);
    label->setFontSize(size);
    // The text comes last, since layOut returns before loading a font while the text is empty; the
    // font is then loaded once, at the right size.
    label->setText(text);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float size) {
    Label* label = create();
    label->setSystemFont(fontName);
    label->setFontSize(size);
    label->setText(text);
    return label;
}

Label* Label::createWithBitmapFont(const std::string& text, const std::string& fontFile) {
    Label* label = create();
    if (!label->setBitmapFont(fontFile)) return nullptr;
    label->setText(text);
    return label;
}

Label::Label() {
    Node::setAnchor({0.5f, 0.5f});
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFontFile(const std::string& file) {
    fontFile_ = file;
    systemFont_.clear();
    bitmap_ = false;
    font_.reset();
    layOut();
}

void Label::setSystemFont(const std::string& name) {
    fontFile_.clear();
    systemFont_ = name;
    bitmap_ = false;
    font_.reset();
    layOut();
}

bool Label::setBitmapFont(const std::string& file) {
    // Loaded before anything is changed, so a failure leaves the label with its old font.
    std::shared_ptr<const Font> font = Font::bitmap(file);
    if (!font) return false;
    fontFile_.clear();
    bitmap_ = true;
    font_ = std::move(font);
    layOut();
    return true;
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    // A bitmap font has one fixed size. Dropping it here would make layOut replace it with a
    // TrueType font.
    if (!bitmap_) font_.reset();
    layOut();
}

void Label::setTextColor(Rgba color) {
    textColor_ = color;
    pieces_.reset();
}

void Label::setOutline(Rgba color, int width) {
    outlineColor_ = color;
    // The outline does not count in the layout, so it may reach beyond the content size.
    outlineWidth_ = std::clamp(width, 0, widestOutline);
    pieces_.reset();
}

void Label::setShadow(Rgba color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
    pieces_.reset();
}

void Label::setDimensions(Size size) {
    dimensions_ = size;
    layOut();
}

void Label::setMaxLineWidth(float width) {
    // Has an effect only while the dimensions give no width.
    maxLineWidth_ = width;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    hAlign_ = horizontal;
    vAlign_ = vertical;
    layOut();
}

std::vector<std::string> Label::lines() const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) texts.push_back(line.text);
    return texts;
}

void Label::layOut() {
    pieces_.reset();
    lines_.clear();
    // An empty text needs no font and takes exactly the set dimensions.
    if (text_.empty()) return setContentSize(dimensions_);
    if (!font_)
        font_ = Font::trueType(fontFile_.empty() ? Font::systemFile(systemFont_) : fontFile_,
                               truncateToInt(fontSize_));

    const auto measure = [this](std::string_view line) { return font_->widthOf(line); };
    const auto texts = wrapText(text_, dimensions_.width > 0 ? dimensions_.width : maxLineWidth_, measure);
    Size needed(0, font_->lineHeight() * texts.size());
    for (const std::string& text : texts) needed.width = std::max(needed.width, measure(text));
    const Size box(dimensions_.width > 0 ? dimensions_.width : needed.width,
                   dimensions_.height > 0 ? dimensions_.height : needed.height);

    // With y up, a box 100 high and three lines of 20, centring puts the tops at 80, 60 and 40.
    // Text taller than the box makes the spare room negative and sticks out by the same share.
    float top = box.height - std::round((box.height - needed.height) * shareBefore(vAlign_));
    for (const std::string& text : texts) {
        lines_.push_back({text, {std::round((box.width - measure(text)) * shareBefore(hAlign_)), top}});
        top -= font_->lineHeight();
    }
    setContentSize(box);
}

// Later pieces cover earlier ones, hence shadow, outline, then fill. The shadow is fattened like
// the outline so that it matches the whole shape. Bitmap fonts get no outline, as their glyphs
// cannot be fattened.
void Label::buildPieces() {
    pieces_.emplace();
    const int outline = bitmap_ ? 0 : outlineWidth_;
    if (shadowColor_.a > 0) addPieces(outline, shadowColor_, shadowOffset_);
    if (outline > 0) addPieces(outline, outlineColor_, {});
    addPieces(0, textColor_, {});
}

void Label::addPieces(int fattening, Rgba color, Vec2 offset) {
    for (const Line& line : lines_) {
        for (auto& [texture, picture] : font_->set(line.text, fattening)) {
            // Glyph targets count from their line's top left, so the line's place and the shadow's
            // offset are simply added.
            picture.target = {picture.target.origin() + line.topLeft + offset, picture.target.size()};
            pieces_->push_back({texture, picture, color});
        }
    }
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (!renderer.isDrawing()) return;
    if (!pieces_) buildPieces();
    const Rgb tint = displayedColor();
    for (const auto& [texture, picture, color] : *pieces_) {
        // A tint of 255 changes nothing; 128 brings a channel of 200 down to about 100. Opacity
        // scales the alpha likewise, before the colour is premultiplied with it.
        const Rgb tinted(color.r * tint.r / 255, color.g * tint.g / 255, color.b * tint.b / 255);
        renderer.drawPicture({texture, blendFunc(), shaderState(), globalZ()}, picture,
                             premultiply(tinted, color.a * displayedOpacity() / 255), toWorld);
    }
}

} // namespace kovra
