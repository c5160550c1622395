// A node that shows a picture. Every `init...` resets the anchor to the centre, and the colour,
// opacity, flips and blend, and takes the picture's size; position, scale, rotation, shader and
// children stay. One that fails changes nothing. A change of content size does not stretch the picture.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace kovra {

class Sprite : public Node, public Drawable {
public:
    // Each gives null when its picture is missing.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithFrame(const SpriteFrame& frame);

    // Shows nothing.
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    bool initWithFrameName(const std::string& name);
    // All the others end here.
    virtual bool initWithFrame(const SpriteFrame& frame);

    // These change the picture and the size, and keep the look. A missing picture changes nothing.
    void setFrame(const SpriteFrame& frame);
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    const SpriteFrame& frame() const { return frame_; }
    Texture* texture() const { return frame_.texture.get(); }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

    // What `draw` hands to the renderer.
    Material material() const;
    Picture picture() const;
    Rgba vertexColor() const;

private:
    void resetLook();

    SpriteFrame frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace kovra
