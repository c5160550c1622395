// The press effect, and the opacity, colour and greyness of a tree.
#include "engine/render/Drawable.h"
#include "engine/scene/Sprite.h"
#include "framework/touch/HXBase.h"

namespace kovra {
namespace {

// A null shader stands for the normal look. Null drawables are accepted because callers pass the
// results of lookups and casts that may fail.
void shadeGray(Drawable* drawable, bool gray) {
    if (drawable) drawable->setShader(gray ? Shader::gray() : nullptr);
}

} // namespace

// The suffix swap depends on the suffix alone, while colour and opacity have their own flags.
// Switching off writes white and 255 rather than values remembered from before, so a tree with a
// tint of its own should not have these effects enabled.
void HXBase::setEffect(bool on) {
    if (!selectedSuffix_.empty()) {
        if (on) {
            loadSpriteTextureAddSuffix(selectedSuffix_, selectedFileName_, selectedAsync_);
        } else {
            loadSpriteTextureRemoveSuffix(selectedSuffix_, selectedAsync_);
        }
    }
    if (effectColorEnabled_) setColorAndChildren(on ? effectColor_ : Rgb::white());
    if (effectOpacityEnabled_) setOpacityAndChildren(on ? effectOpacity_ : 255);
}

// Runs the effect and the event even when the value does not change. The field is set first, so a
// listener that reads it sees the new state.
void HXBase::setIsSelected(bool selected) {
    selected_ = selected;
    setEffect(selected);
    doEventSelected(nodeInstance(), selected);
}

// Changes settings and leaves the current look alone; an effect already showing stays. A suffix,
// if set, still swaps textures.
HXBase* HXBase::noClickMoveEffect() {
    clickEffect_ = moveEffect_ = effectOpacityEnabled_ = effectColorEnabled_ = false;
    effectColor_ = Rgb::white();
    effectOpacity_ = 255;
    return this;
}

HXBase* HXBase::defaultClickMoveEffect() {
    clickEffect_ = moveEffect_ = effectOpacityEnabled_ = effectColorEnabled_ = true;
    effectColor_ = pressedGray;
    effectOpacity_ = 180;
    return this;
}

void HXBase::setSelectedSpriteSuffix(const std::string& suffix, const std::optional<std::string>& file,
                                     bool async) {
    selectedSuffix_ = suffix;
    // Without a file the earlier name is kept, whereas an empty string replaces it.
    if (file) selectedFileName_ = *file;
    selectedAsync_ = async;
}

void HXBase::setDisabledSpriteSuffix(const std::string& suffix, const std::optional<std::string>& file) {
    disabledSuffix_ = suffix;
    if (file) disabledFileName_ = *file;
}

void HXBase::setOpacityAndChildren(int opacity) {
    Node* node = nodeInstance();
    node->setOpacity(opacity);
    // A cascading node passes its opacity down by itself. Setting the children too would fade them
    // twice: 180 on both levels would show as about 180 * 180 / 255 = 127.
    if (node->cascadesOpacity()) return;
    for (Node* child : node->children()) {
        HXBase* base = convertToHXBase(child);
        // An HXBase child carries on down its own subtree; a plain child is set alone.
        base ? base->setOpacityAndChildren(opacity) : child->setOpacity(opacity);
    }
}

void HXBase::setColorAndChildren(Rgb color) {
    Node* node = nodeInstance();
    node->setColor(color);
    if (node->cascadesColor()) return;
    for (Node* child : node->children()) {
        HXBase* base = convertToHXBase(child);
        base ? base->setColorAndChildren(color) : child->setColor(color);
    }
}

void HXBase::setGrayEnabled(bool gray, bool recursive) {
    Node* node = nodeInstance();
    // The shader is touched only when the flag changes, but the walk below still runs on a
    // repeated call, so children added since the last one are brought into line.
    if (std::exchange(grayEnabled_, gray) != gray) shadeGray(Drawable::of(node), gray);
    if (!recursive) return;
    for (Node* child : node->children()) {
        HXBase* base = convertToHXBase(child);
        // Plain children have no flag to compare, so their shader is set each time. The cast gives
        // null for anything but a sprite, which shadeGray ignores.
        base ? base->setGrayEnabled(gray, true) : shadeGray(dynamic_cast<Sprite*>(child), gray);
    }
}

} // namespace kovra
