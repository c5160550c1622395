/*
 * Plays a small sorting game with one of several boxes, drawn at random. The things start in their
 * places and cannot be touched; on entry their pictures fly out to their shadows, and only there
 * do they become draggable. Dropped in its own place a thing is put away, elsewhere in the box it
 * counts as wrong and goes home, and outside the box it goes home uncounted. The last one sets the
 * completed flag and closes the dialog by the same route as the close button.
 */
#include "games/homes1to3/trunk/P003_MakeupDialog.h"

#include "framework/layout/HXLayerJsonPreload.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {

namespace {

constexpr int planCount = 4;
constexpr int layoutZ = 1000;
constexpr float firstHintDelay = 4;
constexpr char layoutFile[] = "game/json/p003_makeup.json";

} // namespace

Pictures P003_MakeupDialog::pictures() {
    return HXLayerJsonPreload::picturesOf(layoutFile);
}

bool P003_MakeupDialog::init() {
    if (!HXLayer::init()) return false;
    sceneJson_ = HXLayerJson::create(layoutFile);
    if (!sceneJson_) return false;
    centerInWindow(sceneJson_);
    addChild(sceneJson_, layoutZ);
    HXUtils::randomize();
    return initItems() && initCloseButton();
}

bool P003_MakeupDialog::initItems() {
    // A draw of 0 to 3 becomes box 1 to 4. The names of the things and places below begin with the
    // box's name, so each box has its own set in the one layout.
    const std::string plan = HXUtils::stringAddInt("plan", HXUtils::randomInt(planCount) + 1, 3);
    plan_ = sceneJson_->getSubLayer(plan);
    if (!plan_) return false;
    plan_->setVisible(true);
    for (int number = 1; number <= itemCount; ++number) {
        HXLayer* item = findThing(HXUtils::stringAddInt(plan + "_s", number, 3),
                                  HXUtils::stringAddInt(plan + "_makes", number, 3));
        if (!item) return false;
        listenTo(item);
        // Stays off until the picture has landed; onEnterTransitionFinished switches it on.
        item->setEnabled(false, true);
        placeOf(item)->setVisible(false);
        shadowOf(item)->setVisible(false);
        // Only the picture moves into the box. The layer stays where listenTo recorded it, which
        // is where the thing will lie and return to.
        pictureOf(item)->setPositionWorld(placeOf(item)->worldPosition());
        items_.emplace_back(item);
    }
    return true;
}

bool P003_MakeupDialog::initCloseButton() {
    closeButton_ = sceneJson_->getSubButton("close");
    if (!closeButton_) return false;
    // The back key goes through this button, so it rests with it and never reaches the scene behind.
    closeButton_->setTag(ButtonTag::Close);
    closeButton_->setOnClick([this] { onCloseButtonClicked(); });
    return true;
}

void P003_MakeupDialog::onCloseButtonClicked() {
    // Does nothing unless the parent is a modal dialog.
    if (auto* modal = dynamic_cast<KRModalDialog*>(parent())) modal->close();
}

void P003_MakeupDialog::onEnterTransitionFinished() {
    HXLayer::onEnterTransitionFinished();
    for (HXLayer* item : items_) {
        const auto land = [item] {
            shadowOf(item)->setVisible(true);
            item->setEnabled(true, true);
        };
        // The place appears at 0.8 s, the picture flies until 1.2 s, and at 1.3 s the shadow shows
        // and touches begin, well before the first hint at 4 s. Picture and shadow are children of
        // the same layer, so the shadow's position can serve directly as the target.
        pictureOf(item)->runAction(sequence(after(0.8f, [item] { placeOf(item)->setVisible(true); }),
                                            moveTo(0.4f, shadowOf(item)->position() + Vec2(-4, 4)),
                                            after(0.1f, land)));
    }
    startHints(firstHintDelay);
}

void P003_MakeupDialog::onItemTouchEnded(HXLayer* item) {
    resumeHints();
    // The shadow is what is measured. It is hidden during the carry but still moves with its
    // layer.
    if (liesIn(shadowOf(item), plan_)) {
        if (liesIn(shadowOf(item), placeOf(item))) return putIn(item);
        ++wrongCount_;
        Common::sound.play("P003:0007");
    }
    // Off during the flight home and on again at arrival, so that the thing cannot be caught
    // halfway.
    item->setEnabled(false, true);
    sendBack(item, [item] { item->setEnabled(true, true); });
}

void P003_MakeupDialog::putIn(HXLayer* item) {
    hideFingerTips();
    // Being invisible also takes the thing out of giveHint's search.
    item->setVisible(false);
    HXSprite* place = placeOf(item);
    place->loadSpriteTextureRemoveSuffix("_");
    playParticle("particles/magic.plist", place->parent(), place->position(), effectZ);
    place->runAction(repeat(sequence(scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1)), 2));
    // The first four stop here; the fifth goes on to the ending.
    if (++placed_ < itemCount) {
        Common::sound.play("P003:0006");
        return;
    }
    // Keeps the player from closing during the last second, which would come on top of the delayed
    // close below.
    closeButton_->setEnabled(false, true);
    // Set before the close, since the owner reads it at that moment.
    completed_ = true;
    playParticle("particles/yellowstar.plist", sceneJson_, layoutCentre, effectZ);
    runAction(after(1, [this] { onCloseButtonClicked(); }));
    Common::sound.play("P003:0010");
}

void P003_MakeupDialog::giveHint() {
    // The first thing not yet put away, in number order; when none is left there is no hint.
    const auto next = std::ranges::find_if(items_, [](const HXLayer* item) { return item->isVisible(); });
    if (next != items_.end())
        moveFingerTips(pictureOf(*next)->worldPosition(), placeOf(*next)->worldPosition());
}

} // namespace kovra
