// A picture that stretches to its content size while its corners keep theirs.
#pragma once

#include "engine/scene/Sprite.h"

namespace kovra {

class Scale9Sprite : public Sprite {
public:
    // Shows nothing until one of the `init...` functions gives it a picture, and with it that size.
    static Scale9Sprite* create();

    // The middle, stretched part of the picture, y from its top. All zero means the middle third.
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& capInsets() const { return capInsets_; }
    // When off, the whole picture is stretched.
    void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
    bool isScale9Enabled() const { return scale9Enabled_; }
    Size imageSize() const { return frame().size; }
    void setGray(bool gray) { setShader(gray ? Shader::gray() : nullptr); }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Rect capInsets_;
    bool scale9Enabled_ = true;
};

} // namespace kovra
