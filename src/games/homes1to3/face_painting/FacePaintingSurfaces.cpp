// Face paint as pictures. The canvas holds only the shape of the present stroke; the design colours it, and
// the result is laid over what was painted before.
#include "games/homes1to3/face_painting/P004.h"

#include "core/scene/Surfaces.h"
#include "framework/shaders/HXSpriteShaderBlends.h"

#include <algorithm>

namespace kovra {

namespace {

constexpr BlendFunc colourWhatIsThere{BlendFactor::Zero, BlendFactor::SrcColor};
constexpr BlendFunc onlyWhereEmpty{BlendFactor::OneMinusDstAlpha, BlendFactor::Zero};
constexpr BlendFunc keepWhereOpaque{BlendFactor::Zero, BlendFactor::SrcAlpha};

constexpr int coverageCell = 5;
constexpr float firstPenSize = 3.4f;

} // namespace

bool P004::initRenderTexture() {
    design_ = sceneJson_->getSubSprite("paint");
    if (!design_) return false;
    design_->setVisible(false);
    design_->setFlippedY(true);

    const Size size = design_->contentSize();
    for (Ref<RenderTexture>* surface : {&strokeSurface_, &committedSurface_, &faceSurface_}) {
        *surface = RenderTexture::create(size.width, size.height);
        if (!*surface) return false;
    }
    canvas_ = HXCanvas::create(size.width, size.height);
    HXPen* pen = HXPen::create("pen/solid_brush.png");
    cover_ = HXSprite::create("game/03_minigame/p004/cover.png");
    if (!canvas_ || !pen || !cover_) return false;
    pen->setPenSize(firstPenSize);
    canvas_->setPen(pen);
    canvas_->setTouchDrawEnabled(false);
    canvas_->setTouchDrawOutside(true);
    canvas_->setTouchDrawFlipY(true);
    canvas_->setIgnoresAnchorForPosition(false);
    canvas_->setPosition(sceneJson_->toNode(design_->worldPosition()));
    canvas_->setVisible(false);
    sceneJson_->addChild(canvas_, CanvasZ);

    // The first design is the measure for all of them.
    compose(strokeSurface_, {design_});
    coverage_.separRect(strokeSurface_->image(), coverageCell);

    design_->setBlendFunc(colourWhatIsThere);
    colouredStroke_ = Sprite::createWithTexture(canvas_->getRender()->texture());
    colouredStroke_->setFlippedY(true);
    colouredStroke_->setShader(HXSpriteShaderMultiply::getShader());
    return true;
}

void P004::compose(RenderTexture* surface, std::initializer_list<Node*> nodes) const {
    repaint(surface, nodes, canvas_->getCanvasSize().center());
}

// Filtering may spread a changed pixel to its neighbours, once in each of the two surfaces.
void P004::composeWithin(RenderTexture* surface, std::initializer_list<Node*> nodes, const Rect& area) const {
    constexpr float spread = 2;
    if (area.width <= 0 || area.height <= 0) return;
    repaint(surface, nodes, canvas_->getCanvasSize().center(),
            {area.x - spread, area.y - spread, area.width + 2 * spread, area.height + 2 * spread});
}

void P004::showDesign(const std::string& file) {
    strokeComposed_ = false;
    design_->loadSpriteTexture(file);
    design_->setBlendFunc(colourWhatIsThere);
}

// The stroke coloured by the present design, where the canvas shows its picture alone and that picture and
// the design's share their pixels one for one; null elsewhere.
Sprite* P004::colouredStroke() {
    Texture* picture = canvas_->getRender()->texture();
    Texture* design = design_->texture();
    const bool alone = std::ranges::all_of(canvas_->children(), [&](const Ref<Node>& child) {
        return child == canvas_->getRender() || child == canvas_->getPen() || !child->isVisible();
    });
    if (!alone || !picture || !design || picture->size() != design->size()) return nullptr;
    colouredStroke_->setTexture(picture);
    colouredStroke_->setUniform("u_mask", Ref<Texture>(design));
    return colouredStroke_.get();
}

void P004::renderStroke() {
    if (strokeComposed_) {
        const Rect moved = canvas_->getRender()->drawnArea();
        if (Sprite* stroke = colouredStroke())
            return composeWithin(faceSurface_, {committedSurface_, stroke}, moved);
        composeWithin(strokeSurface_, {canvas_, design_}, moved);
        composeWithin(faceSurface_, {committedSurface_, strokeSurface_}, moved);
        return;
    }
    compose(strokeSurface_, {canvas_, design_});
    compose(faceSurface_, {committedSurface_, strokeSurface_});
    strokeComposed_ = true;
}

// The eraser rubs holes into this cover, and the paint stays only where the cover does.
void P004::coverCanvas() {
    canvas_->beginRenderVisit();
    visitNode(canvas_->getRender(), cover_, canvas_->getCanvasSize().center());
    canvas_->endRenderVisit();
}

void P004::renderErasure() {
    strokeComposed_ = false;
    canvas_->getCanvasSprite()->setBlendFunc(keepWhereOpaque);
    compose(strokeSurface_, {faceSurface_, canvas_});
    canvas_->getCanvasSprite()->setBlendFunc(BlendFunc::premultiplied());
    compose(faceSurface_, {strokeSurface_});
}

void P004::renderLastTextureIntoFinalTexture() {
    strokeComposed_ = false;
    compose(committedSurface_, {faceSurface_});
}

void P004::setWholeFaceRender() {
    strokeComposed_ = false;
    design_->setBlendFunc(onlyWhereEmpty);
    compose(strokeSurface_, {committedSurface_, design_});
    design_->setBlendFunc(colourWhatIsThere);
    compose(faceSurface_, {committedSurface_, strokeSurface_});
    renderLastTextureIntoFinalTexture();
}

} // namespace kovra
