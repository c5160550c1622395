// A picture on the graphics card, one pixel to a point, filtered linearly. Its first row is the one
// that a sprite shows at the top. Textures are made and changed on the drawing thread only.
#pragma once

#include "engine/base/Object.h"
#include "engine/render/Coverage.h"

#include <string>

namespace kovra {

class Texture : public Object {
public:
    // Null, with a log line, for an empty image or one too large for the graphics card.
    static Texture* create(const Image& image);
    static Texture* create(const Image& image, Coverage coverage);
    // For pixels that are drawn later.
    static Texture* createBlank(int width, int height);
    Texture();
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool isPremultiplied() const { return premultiplied_; }
    const Coverage& coverage() const { return coverage_; }
    // For pixels that were drawn on the card and then read back.
    void setCoverage(Coverage coverage) { coverage_ = std::move(coverage); }

    // The name under which the texture cache first knew it; empty for any other texture.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Takes the image's pixels and size. A render texture that owns this one goes on drawing into it.
    void replacePixels(const Image& image);
    // Overwrites a rectangle, which must lie inside; y is counted from the first row.
    void replaceArea(int x, int y, const Image& image);

    // A repeating texture tiles a rectangle that reaches beyond it.
    void setRepeating(bool repeating);
    bool isRepeating() const { return repeating_; }

    // Binds it to the active texture unit. Unfiltered sampling is faster, and looks the same when
    // its pixels fall exactly on the target's.
    void bind(bool filtered = true) const;
    unsigned handle() const { return handle_; }

private:
    void upload(int width, int height, const void* pixels);

    unsigned handle_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = true;
    bool repeating_ = false;
    mutable bool filtered_ = false;
    Coverage coverage_;
    std::string name_;
};

} // namespace kovra
