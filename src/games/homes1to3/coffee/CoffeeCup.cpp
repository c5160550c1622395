// The cup: the coffee is poured, gets a picture in milk and a treat on its saucer, and goes to the tea party.
#include "games/homes1to3/coffee/P006_Coffee.h"

#include "core/menus/ScrollLayer.h"
#include "core/scene/Usable.h"
#include "core/state/FirstTime.h"
#include "core/state/Food.h"

#include <map>

namespace kovra {

namespace {

enum Z { CupCopyZ = 300, SteamCarrierZ = 300, SteamZ = 1001, MenuZ = 2000 };

constexpr int steamTag = 1012;
// The coffee starts this far down in the cup: initCup lowers it and pourCoffee raises it by the
// same amount, so both must go on using one value.
constexpr float cupDepth = 120;
constexpr int choicesForLastStar = 3;
// The pot's slides end within a wide window, so it fades over their outer ends.
constexpr float potFade = 0.15f;

// createMenu and cupPictures read the same entries, so the pictures listed for a menu match the
// cells it is built with.
struct CupMenu {
    const char* prefix;
    int count;
};

constexpr CupMenu artMenu{"P006_art_", 6};
constexpr CupMenu decoMenu{"P006_deco_", 8};

// How far each drawing lies from the origin of the skeleton that draws it.
Vec2 artOffset(const std::string& animation) {
    static const std::map<std::string, Vec2> offsets = {
        {"aniLahua01", {1, 145}}, {"aniLahua02", {0, 145}},  {"aniLahua03", {0, 148}},
        {"aniLahua04", {1, 148}}, {"aniLahua05", {-1, 150}}, {"aniLahua06", {-6, 152}},
    };
    // An animation missing from the table gets a zero offset, which puts the skeleton's origin
    // right on the place of the picture.
    const auto found = offsets.find(animation);
    return found == offsets.end() ? Vec2() : found->second;
}

// Ends a drag out of a menu, and gives the copy that is about to leave.
HXSprite* dismissDraggedCopy(ScrollItem* cell) {
    // The copy lives for another 0.6 s, so whatever exit the caller gives it, such as the 0.3 s
    // fade of a milk picture, has to end within that time.
    HXSprite* copy = cell->takeDraggedCopy();
    copy->runActionDelayRemoveSelf(0.6f);
    return copy;
}

} // namespace

bool P006_Coffee::initCup() {
    for (const char* key : {"bg007", "bg012", "bg016"}) setClickJum(atCup(key));
    HXLayer* cup = cupJson_->getSubLayer("coffeeCup");
    cup->setTag(WholeCup);
    setClickJum(cup);
    atCup("coffeeLiquid")->setPositionY(atCup("coffeeLiquid")->position().y - cupDepth);
    // Hidden by opacity, because each comes in by a fade later: the pot pair in bringServingPot,
    // the puddle in pourMilk.
    for (const char* key : {"art002", "pot", "pot_s"}) atCup(key)->setOpacity(0);

    // A second front of the cup, which stands before the skeleton that draws the milk art.
    cupCopy_ = HXSprite::create(atCup("cup_001")->getSpriteFileName());
    // Without the copy the later steps would have nothing to show or hide, so the failure is
    // passed on to the caller.
    if (!cupCopy_) return false;
    cupCopy_->setVisible(false);
    cupJson_->addChild(cupCopy_, CupCopyZ);
    return true;
}

void P006_Coffee::showCup() {
    currentJson_ = cupJson_;
    stoveJson_->setVisible(false);
    cupJson_->setVisible(true);
    for (Node* layout : {stoveJson_.get(), cupJson_.get()})
        layout->setPositionY(layout->position().y - winSize_.height);
    setMoveGuideParent(cupJson_);

    artMenu_ = createMenu(artMenu.prefix, artMenu.count, takeFirstTime(FirstTime::CoffeeArtMenu));
    artMenu_->setScrollItemTouchEvent([this] { return onFlowerItemTouchAble(); });
    artMenu_->setClickScrollItemEvent([this](ScrollItem* cell) { onClickFlowerScrollItem(cell); });
    artMenu_->setScrollItemCollisonEndedEvent([this](ScrollItem* cell) { onFlowerItemCollisonEnded(cell); });
    decoMenu_ = createMenu(decoMenu.prefix, decoMenu.count, takeFirstTime(FirstTime::CoffeeDecorationMenu));
    decoMenu_->setClickScrollItemEvent([this](ScrollItem* cell) { onClickDecoScrollItem(cell); });
    decoMenu_->setScrollItemCollisonEndedEvent([this](ScrollItem* cell) { onDecoItemCollisonEnded(cell); });

    // The steam hangs on a carrier and not on the pot itself, so pourCoffee can hand it over to
    // the coffee just by changing what the carrier follows.
    HXSprite* steamCarrier = atCup("followSprite");
    playParticle(steamParticles, steamCarrier, {}, SteamZ, steamTag);
    steamCarrier->setZ(SteamCarrierZ);
    steamCarrier->followNode(atCup("pot"), {50, 130}, true, true);

    // The cup starts to slide at 0.5 s and arrives at 1 s, which is when the pot begins to come
    // in.
    const auto bringCup = [this] { cupJson_->getSubNode("coffeeCup")->runAction(moveBy(0.5f, {-950, 60})); };
    runAction(sequence(after(0.5f, bringCup), after(0.5f, [this] { bringServingPot(); })));
}

// Those of the cup's menus and of what their cells put into the cup.
Pictures P006_Coffee::cupPictures() {
    Pictures pictures;
    for (const CupMenu& menu : {artMenu, decoMenu})
        pictures.add(ScrollLayer::pictures(menu.prefix, menu.count));
    return pictures;
}

ScrollLayer* P006_Coffee::createMenu(const std::string& prefix, int count, bool rollIn) {
    ScrollLayer* menu = ScrollLayer::create(prefix, ScrollDragDir::Left, count, true, rollIn);
    menu->setPosition(ScrollLayer::parkingPlace(sceneJson_));
    menu->setDealCancel(true);
    // Saved after setPosition, so the remembered place is the parking place and not the origin.
    menu->saveCurrentPosition();
    menu->setScrollItemMovingCollisionEvent(
        [this](ScrollItem* cell) { return onScrollItemMovingCollision(cell); });
    cupJson_->addChild(menu, MenuZ);
    return menu;
}

void P006_Coffee::bringServingPot() {
    for (const char* key : {"pot", "pot_s"})
        atCup(key)->runAction(spawn(moveBy(0.5f, {550, 0}), fadeIn(potFade)));
    Common::sound.play(slideSound);
    HXSprite* pot = atCup("pot");
    // The pot becomes a tool only when its slide has ended. Saved any earlier, its status would
    // hold a place halfway along, and restoreToolStatus would send the pot back there.
    pot->runAction(after(0.5f, [this, pot] {
        saveToolStatus(pot);
        setUsable(pot, true);
        guideHand(placeOf(pot), 250, 0);
    }));
}

void P006_Coffee::pourCoffee() {
    // Set at the start of the pour; onServingPotBack uses it to tell a return after pouring from a
    // pot that was let go too early.
    coffeePoured_ = true;
    HXSprite* pot = atCup("pot");
    HXSprite* coffee = atCup("coffeeLiquid");
    HXSprite* steamCarrier = atCup("followSprite");
    const Vec2 besideCup = placeOf(atCup("art001")) + Vec2(-200, 0);
    const auto handOver = [=, this] {
        skeletons_[Pouring]->setPosition(besideCup);
        skeletons_[Pouring]->setVisible(true);
        pot->setVisible(false);
    };
    // The carrier changes its target while it is faded out, so the steam isn't seen jumping from
    // the pot to the cup.
    const auto moveSteamToCup = [=] {
        steamCarrier->followNode(nullptr);
        steamCarrier->runAction(sequence(fadeOut(0.2f), call([=] {
                                             steamCarrier->followNode(coffee, {20, 40});
                                         }),
                                         fadeIn(1)));
    };
    const auto tip = [=, this] {
        Common::sound.play("P006:0025");
        play(Pouring, "aniPour");
        // Half a second after the skeleton starts to pour, the liquid rises by cupDepth in 1 s,
        // back to the height it had before initCup lowered it.
        coffee->runAction(sequence(after(0.5f, moveSteamToCup), moveBy(1, {0, cupDepth})));
    };
    pot->runAction(sequence(moveTo(0.8f, besideCup + Vec2(-30, 155)), call(handOver), after(0.5f, tip)));
}

// From here on the skeleton stands in for the hidden pot.
void P006_Coffee::onCoffeePoured() {
    skeletons_[Pouring]->stopAllAnimation();
    // pourCoffee hid the pot but left it in place as the tool. It travels home unseen, and the
    // skeleton that follows it shows the movement.
    skeletons_[Pouring]->followNode(atCup("pot"), {60, -180}, true, true);
    restoreToolStatus(atCup("pot"));
}

void P006_Coffee::onServingPotBack() {
    if (!coffeePoured_) return;
    cupJson_->getSubNode("coffeeCup")->runAction(moveBy(0.5f, {-250, 60}));
    for (const char* key : {"pot", "pot_s"}) atCup(key)->runAction(moveBy(0.5f, {-700, 0}));
    // The fade waits 0.35 s and takes 0.15 s, so it ends together with the 0.5 s slide. The pot
    // itself isn't in the list, as it has been hidden since the pour.
    for (Node* leaving : std::initializer_list<Node*>{skeletons_[Pouring], atCup("pot_s")})
        leaving->runAction(sequence(delay(0.5f - potFade), fadeOut(potFade), hideNode()));
    // The wait outlasts the cup's 0.5 s move. The copy doesn't follow the cup, so its place must
    // be read once the cup stands still.
    runAction(after(0.7f, [this] {
        artMenu_->show(0.5f);
        cupCopy_->setPosition(placeOf(atCup("cup_001")));
        cupCopy_->setVisible(true);
    }));
}

// Shared by both menus through createMenu. A cell without a dragged copy counts as not touching
// the cup.
bool P006_Coffee::onScrollItemMovingCollision(ScrollItem* cell) const {
    const HXSprite* copy = cell->getDraggedCopy();
    return copy && isOneCollideWithOne(copy, atCup("cup"));
}

void P006_Coffee::onClickFlowerScrollItem(ScrollItem* cell) {
    // A choice made during a drawing is dropped; onArtDrawn clears the flag. Drops on the cup come
    // through here too, so they obey the same rule.
    if (artPlaying_) return;
    artPlaying_ = artLocked_ = true;
    // Cells count from 0 and files from 1: the cell with index 4 gives "aniLahua05" and the
    // picture "art/005.png".
    const int number = cell->getItemIndex() + 1;
    artAnimationName_ = HXUtils::stringAddInt("aniLahua", number, 2);
    atCup("art001")->setOpacity(0);
    pourMilk(HXUtils::stringAddInt(std::string(pictureFolder) + "art/", number, 3) + ".png");
}

void P006_Coffee::onFlowerItemCollisonEnded(ScrollItem* cell) {
    onClickFlowerScrollItem(cell);
    dismissDraggedCopy(cell)->runActionFadeOut(0.3f);
}

void P006_Coffee::pourMilk(const std::string& picture) {
    HXSkeletonAnimation* jug = skeletons_[Milk];
    if (!jug->isSkeletonAniCompleted(Milk)) return;
    HXSprite* puddle = atCup("art002");
    const auto tip = [=, this] {
        Common::sound.play("P006:0020");
        play(Milk, "aniMilk");
        atCup("art001")->loadSpriteTexture(picture);
        // The puddle is reset each time, because an earlier pour leaves it hidden, at full size
        // and at opacity 200.
        puddle->setVisible(true);
        puddle->setOpacity(0);
        puddle->setScale(0.3f);
        puddle->runAction(sequence(delay(0.5f), spawn(scaleTo(0.7f, 1), fadeTo(0.7f, 200))));
    };
    jug->runAction(sequence(moveTo(0.6f, placeOf(atCup("art001")) + Vec2(125, 25)), call(tip)));
}

void P006_Coffee::onMilkPoured() {
    skeletons_[Milk]->runAction(moveBy(0.6f, {800, 0}));
    runAction(after(1, [this] {
        atCup("art002")->setVisible(false);
        HXSkeletonAnimation* drawing = skeletons_[MilkArt];
        drawing->setVisible(true);
        // The offset is taken away so that the drawing, not the skeleton's origin, covers art001.
        // For "aniLahua05" with {-1, 150} the skeleton stands 1 to the right of art001 and 150
        // below it.
        drawing->setPosition(placeOf(atCup("art001")) - artOffset(artAnimationName_));
        // Clears what the previous drawing left on the skeleton before the next animation starts.
        drawing->setToSetupPose();
        play(MilkArt, artAnimationName_);
        Common::sound.play("P006:0019");
    }));
}

void P006_Coffee::onArtDrawn() {
    artPlaying_ = artLocked_ = false;
    showNextButton();
    Common::sound.play("P006:0021");
    // The skeleton gives way to the still picture, whose texture pourMilk loaded while art001 was
    // transparent.
    putAway(MilkArt);
    HXSprite* art = atCup("art001");
    art->setVisible(true);
    art->setOpacity(255);
    playParticle("particles/tapbutton.plist", cupJson_, placeOf(art), effectZ);
    // Runs last, since a waiting showNextScroll hides the Next button that was shown above.
    if (afterArtCallback_) afterArtCallback_();
}

void P006_Coffee::showNextScroll() {
    artMenu_->moveOutSideScene(0, false);
    decoMenu_->show(0.5f);
    // Next stays away until a treat is chosen; onClickDecoScrollItem brings it back.
    hideNextButton();
    cupCopy_->setVisible(false);
}

void P006_Coffee::onClickDecoScrollItem(ScrollItem* cell) {
    const std::string number = HXUtils::stringAddInt("", cell->getItemIndex() + 1, 3);
    for (Node* treat : cupJson_->getSubNode("deco")->children()) {
        const std::string key = cupJson_->getSubKeyByNode(treat);
        // Children without a key keep their visibility. Of the others, those whose key contains
        // the number are shown: index 2 looks for "003".
        if (key.empty()) continue;
        treat->setVisible(key.find(number) != std::string::npos);
        if (!treat->isVisible()) continue;
        playParticle("particles/007deco001.plist", treat, treat->contentSize().center(), effectZ);
        Common::sound.play("P006:0022");
    }
    showNextButton();
    // Counts choices, not different treats, so the same one picked three times also earns the
    // star. The equality keeps later choices from setting it again.
    if (++decoCount_ == choicesForLastStar) setProgressStarNum(3, true);
}

void P006_Coffee::onDecoItemCollisonEnded(ScrollItem* cell) {
    onClickDecoScrollItem(cell);
    dismissDraggedCopy(cell)->setVisible(false);
}

void P006_Coffee::onClickNextButton() {
    if (!HXUtils::canClick("click006next", 2000)) return;
    PBase::onClickNextButton();
    // decoCount_ also tells the two stages apart: it can be above zero only after the treat menu
    // has been used. Until then Next leads from the milk pictures to the treats.
    if (decoCount_ > 0) {
        Common::sound.play("P006:0009_princess");
        setEnabled(false, true);
        Loading::gotoScene(GameNumber::TeaParty,
                           Food(FoodType::Coffee, cupJson_->getSubNode("coffeeCup"), getProgressStarNum()));
    } else if (artPlaying_) {
        // After a first picture Next stays on screen, so it can be tapped while another is being
        // drawn. The change of menu then waits for onArtDrawn.
        afterArtCallback_ = [this] { showNextScroll(); };
    } else {
        afterArtCallback_ = nullptr;
        showNextScroll();
    }
}

} // namespace kovra
