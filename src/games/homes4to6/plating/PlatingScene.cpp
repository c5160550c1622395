/*
 * Runs a small state machine over one layer that holds the plate, the hidden marker and later the
 * chopsticks. Menu choices change what lies on that layer through changeDish and changeKuaizi,
 * while the Next button moves stage_ forward and swaps one menu for another. The last step passes
 * the layer itself to the next scene, and onExit then turns the chopsticks round. initFoodLayer
 * has to come before the menus are used, since their callbacks reach for the dish and the marker.
 * Differences between the dishes come from plating_, which is fixed at construction.
 */
#include "games/homes4to6/plating/PlatingScene.h"

namespace kovra {

namespace {

constexpr char firstPlate[] = "game/03_minigame/p010/dish/001.png";
constexpr char markerPicture[] = "game/03_minigame/p010/kuaizi/tipskuaizi.png";
constexpr char shadowPicture[] = "game/03_minigame/p010/kuaizi/kuaizishadow.png";
constexpr char plateMenu[] = "P010_Dish_";
constexpr int plateCount = 9;
constexpr char chopstickMenu[] = "P010_Kuaizi_";
constexpr int chopstickCount = 9;
constexpr int chopstickZ = 50;
// Used both for showing the incoming menu in swapMenus and for the touch lock in restMenu, so a
// change here affects both.
constexpr float menuWait = 1.5f;

} // namespace

Pictures PlatingScene::scenePictures() const {
    Pictures pictures = PBase::scenePictures();
    pictures.add(ScrollLayer::pictures(plateMenu, plateCount));
    if (!plating_.decorationMenu.empty())
        pictures.add(ScrollLayer::pictures(plating_.decorationMenu, plating_.decorationCount));
    // The first pair brings the shadow.
    return pictures.add(ScrollLayer::pictures(chopstickMenu, chopstickCount)).add(shadowPicture);
}

bool PlatingScene::initFoodLayer(Node* parent) {
    dishLayer_ = HXLayer::create();
    dishLayer_->setName("dishLayer");
    // With this the layer is placed by its anchor point instead of its corner. initDish then gives
    // it the size of the first plate.
    dishLayer_->setIgnoresAnchorForPosition(false);
    dishLayer_->setPosition(plating_.layerPosition);
    parent->addChild(dishLayer_, plating_.layerZ);
    return initDish();
}

bool PlatingScene::initDish() {
    dish_ = HXSprite::create(firstPlate);
    chopstickMarker_ = HXSprite::create(markerPicture);
    // Tested before either sprite is used, since both are dereferenced below.
    if (!dish_ || !chopstickMarker_) return false;
    dishLayer_->setContentSize(dish_->contentSize());

    dish_->setName("dish");
    dish_->setScale(0.7f);
    dish_->saveCurrentScale();
    dish_->setPosition(plating_.dishPosition);
    dish_->setVisible(plating_.dishVisible);
    dishLayer_->addChild(dish_, plating_.dishZ);

    chopstickMarker_->setName("chopstickMarker");
    chopstickMarker_->setPosition(650, 230);
    // Hidden, yet still the target that a dragged pair is tested against. Blinking is what makes
    // it seen.
    chopstickMarker_->setVisible(false);
    dishLayer_->addChild(chopstickMarker_);
    return true;
}

bool PlatingScene::initPlatingMenus(bool rollIn) {
    const auto addMenu = [&](const std::string& prefix, int count, bool tips) {
        // Touching an item of these menus restarts the idle pulse, so the dish does not pulse
        // while the child is busy choosing.
        ScrollLayer* menu = addSideMenu(sceneJson_, prefix, count, rollIn, plating_.menuDrop);
        if (!menu) return menu;
        menu->setScrollItemTouchEvent([this](ScrollItem*) {
            scheduleDishAniScale();
            return true;
        });
        if (tips) setScrollLayerFingerTips(menu);
        return menu;
    };
    const bool decorates = !plating_.decorationMenu.empty();
    dishMenu_ = addMenu(plateMenu, plateCount, true);
    if (decorates) decorationMenu_ = addMenu(plating_.decorationMenu, plating_.decorationCount, true);
    chopstickMenu_ = addMenu(chopstickMenu, chopstickCount, plating_.chopstickTipsFromStart);
    // The decoration menu may be null, but only when the settings ask for none.
    if (!dishMenu_ || !chopstickMenu_ || (decorates && !decorationMenu_)) return false;

    // The dish already shows a plate before anything is chosen, so the menu starts with a selected
    // item too.
    if (ScrollItem* first = dishMenu_->getItemFromIndex(0)) first->setItemSelect(true);
    onMenuChoice(
        dishMenu_, [this](HXSprite* plate) { return isCollided(plate, dish_); },
        [this](const MenuChoice& plate) { changeDish(plate.file); });
    bindChopstickMenu();
    return true;
}

void PlatingScene::bindChopstickMenu() {
    chopstickMenu_->setScrollItemDragOutCallBack([this] {
        // The first drag starts the blinking and later ones find the flag set. A round lasts 1.5
        // seconds: three blinks in half a second, then a second of rest. A failed drag hides the
        // marker but leaves the flag, so it does not blink again.
        if (!std::exchange(markerHasBlinked_, true))
            chopstickMarker_->runAction(forever(sequence(blink(0.5f, 3), delay(1))));
    });
    chopstickMenu_->setFailedSelectItemEvent([this] { hideChopstickMarker(); });
    onMenuChoice(
        chopstickMenu_, [this](HXSprite* pair) { return isCollided(pair, chopstickMarker_); },
        [this](const MenuChoice& pair) { changeKuaizi(pair.file); });
}

void PlatingScene::hideChopstickMarker() {
    chopstickMarker_->stopAllActions();
    chopstickMarker_->setVisible(false);
}

void PlatingScene::changeDish(const std::string& file) {
    // The texture changes on the same sprite, so food that a scene has added as a child stays on
    // the dish.
    dish_->loadSpriteTexture(file);
    Common::sound.play("Common:0007");
    pulseOnce(dish_);
    if (plating_.sparkleOnDish)
        playParticle("particles/yellowstar.plist", dish_, plating_.dishPosition, sparkleZ);
    else
        sparkleAt(dish_, "yellowstar");
}

void PlatingScene::changeKuaizi(const std::string& file) {
    hideChopstickMarker();
    if (plating_.choiceEndsBlinking) markerHasBlinked_ = true;
    // The tag tells whether a pair is already there. The first choice creates shadow and pair, and
    // later ones change the picture alone.
    Node* shadow = dishLayer_->childWithTag(plating_.chopstickTag);
    if (!shadow) shadow = addChopsticks(file);
    // A missing picture ends the call here, before Next is shown, so the stage cannot be finished
    // without chopsticks.
    if (!shadow) return;
    // The cast and front() rely on the pair being the shadow's first child, as addChopsticks
    // leaves it. Nothing else may be put in front of it.
    static_cast<HXSprite*>(shadow->children().front().get())->loadSpriteTexture(file);

    Common::sound.play("Common:0007");
    pulseOnce(shadow);
    showNextButton();
    Common::sound.play("Common:0001");
    // The burst belongs to the layer's parent, because children of the layer would travel on with
    // the dish.
    Node* table = dishLayer_->parent();
    playParticle("particles/kuaizi.plist", table, table->toNode(shadow->worldPosition()), sparkleZ);
}

// Gives the shadow, whose one child is the pair itself.
HXSprite* PlatingScene::addChopsticks(const std::string& file) {
    HXSprite* shadow = HXSprite::create(shadowPicture);
    HXSprite* pair = HXSprite::create(file);
    if (!shadow || !pair) return nullptr;
    shadow->setName("chopsticks");
    // The shadow lies a little to the right of and below the marker: from (650, 230) it comes to
    // (652, 227). The pair is then set on the marker's own place.
    shadow->setPosition(chopstickMarker_->position() + Vec2(2, -3));
    dishLayer_->addChild(shadow, chopstickZ, plating_.chopstickTag);
    shadow->addChild(pair);
    pair->setPositionFromNode(chopstickMarker_);
    shadow->saveCurrentScale();
    shadow->noClickMoveEffect()->setOnClick([shadow] { pulseOnce(shadow); });
    return shadow;
}

void PlatingScene::scheduleDishAniScale() {
    if (!plating_.idlePulse) return;
    // Drops the running timer, so a new call counts its six seconds afresh. Undisturbed, the
    // pulses come after 6, 13.5 and 21 seconds. The tag must not be shared with other actions of
    // the scene, which would be stopped as well.
    stopActionsWithTag(plating_.idlePulseTag);
    // A dish that is shrinking or being handed over must keep its size.
    const auto pulse = [this] {
        if (dish_->isEnabled()) pulseOnce(dish_);
    };
    runAction(forever(sequence(after(6, pulse), delay(1.5f))), plating_.idlePulseTag);
}

void PlatingScene::pulseDishWhenTapped(std::function<void()> then) {
    dish_->noClickMoveEffect()->setOnClick([then = std::move(then)](Node* dish, HXTouchEvent*) {
        pulseOnce(dish);
        if (then) then();
    });
}

void PlatingScene::presentDish() {
    dish_->saveCurrentScale();
    Common::sound.play("Common:0008_princess");
    Node* table = dishLayer_->parent();
    playParticle("particles/sushidone.plist", table, dish_->getPositionInNode(table), sparkleZ);
}

void PlatingScene::restMenu(ScrollLayer* menu) {
    menu->setEnabled(false, true);
    // The scene runs this action, so the menu has to outlive the wait.
    runAction(after(menuWait, [menu] { menu->setEnabled(true, true); }));
}

void PlatingScene::onClickNextButton() {
    PBase::onClickNextButton();
    // Relies on the order of Stage. With a decoration menu the taps lead through Decoration,
    // Chopsticks and HandOver; without one the first tap goes straight to Chopsticks. A tap during
    // HandOver changes nothing.
    if (stage_ == Stage::Dish && decorationMenu_)
        beginDecorationStage();
    else if (stage_ < Stage::Chopsticks)
        beginChopstickStage();
    else if (stage_ == Stage::Chopsticks)
        beginHandOver();
}

void PlatingScene::swapMenus(ScrollLayer* outgoing, ScrollLayer* incoming) {
    dismissMenu(outgoing);
    incoming->show(menuWait);
    // Next stays away until something is chosen. changeKuaizi brings it back for chopsticks; for
    // decorations the derived scene has to show it.
    hideNextButton();
}

void PlatingScene::beginDecorationStage() {
    stage_ = Stage::Decoration;
    swapMenus(dishMenu_, decorationMenu_);
    runAction(after(1, [this] { Common::sound.play(plating_.decorationVoice); }));
}

// The dish shrinks and steps aside to make room.
void PlatingScene::beginChopstickStage() {
    stage_ = Stage::Chopsticks;
    swapMenus(decorationMenu_ ? decorationMenu_ : dishMenu_, chopstickMenu_);
    // Disabling the dish holds back the idle pulse, and stopping its scaling lets scaleBy start
    // undisturbed.
    dish_->setEnabled(false, true);
    stopNodeScaleAction(dish_);
    dishLayer_->runAction(moveBy(0.3f, {-60, 0}));
    dish_->runAction(
        sequence(scaleBy(0.3f, 0.8f), call([this] {
                     // The smaller size is saved before the dish is enabled, so that pulses can
                     // start from it. A dish at 0.7 ends at 0.56. The finger is set up here
                     // because the marker moves with the layer, whose shift also takes 0.3
                     // seconds.
                     dish_->saveCurrentScale();
                     dish_->setEnabled(true, true);
                     setScrollLayerFingerTips(chopstickMenu_, {chopstickMarker_->worldPosition().x, 280});
                 })));
}

void PlatingScene::beginHandOver() {
    stage_ = Stage::HandOver;
    for (HXBase* control : std::initializer_list<HXBase*>{photoButton_, nextButton_, sceneJson_}) {
        // The buttons may be absent, hence the test. Disabling them stops further taps during the
        // two seconds before the scene changes.
        if (control) control->setEnabled(false, true);
    }
    if (const Node* background = sceneJson_->getSubSprite("bg")) {
        if (Node* stage = sceneJson_->parent(); stage && plating_.finalBurstBesideLayout)
            playParticle("particles/complete.plist", stage, stage->toNode(background->worldPosition()),
                         sparkleZ);
        else
            sparkleAt(background, "complete");
    }
    Common::sound.play("Common:0054");
    if (!plating_.finalVoice.empty()) Common::sound.play(plating_.finalVoice);
    sceneJson_->runAction(after(2, [this] {
        // The star count is read when the wait ends, not when Next is tapped.
        Loading::gotoScene(GameNumber::Feast, Food(plating_.food, dishLayer_, getProgressStarNum()));
    }));
}

void PlatingScene::onExit() {
    PBase::onExit();
    // Leaving in an earlier stage keeps the chopsticks as they are, since the layer is not being
    // handed over.
    if (stage_ == Stage::HandOver) turnChopsticksToGuest();
}

// The guest sits across the table. A copy takes the pair's place, so that it comes after the dish.
void PlatingScene::turnChopsticksToGuest() {
    auto* chopsticks = dynamic_cast<HXSprite*>(dishLayer_->childWithTag(plating_.chopstickTag));
    HXSprite* turned = chopsticks ? chopsticks->clone(false, true) : nullptr;
    if (!turned) return;
    // Removed only after the copy exists, so a failed clone leaves the pair in place. The marker
    // goes too, as it has no use at the feast.
    chopsticks->removeFromParent();
    chopstickMarker_->removeFromParent();
    turned->setRotation(180);
    turned->setPosition(-100, 200);
    dishLayer_->addChild(turned, chopstickZ, Node::noTag);
}

void PlatingScene::setMenusVisible(bool visible) {
    for (Node* menu : std::initializer_list<Node*>{dishMenu_, decorationMenu_, chopstickMenu_}) {
        // The decoration menu is null in scenes without that stage.
        if (menu) menu->setVisible(visible);
    }
}

void PlatingScene::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    hideFingerTips();
    setMenusVisible(false);
}

void PlatingScene::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    setMenusVisible(true);
}

} // namespace kovra
