// The recipe, in order: oil, spices, meat, three side dishes, sauce, and time.
#include "games/homes4to6/kung_pao/P012B.h"

#include "core/state/FirstTime.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {

namespace {

// CookedZ counts in the food layer, where it lies below pieceZ and so under the raw meat. The
// others are for children of the layout.
enum Z { CookedZ = 0, SaucePourerZ = 500, OilPourerZ = 1000, HeldZ = 1000 };

// Indexed by spice; the picture's number is the index plus one. Together they make 22 pieces.
constexpr int piecesOfSpice[] = {4, 1, 2, 2, 2, 1, 2, 1, 4, 3};
constexpr int piecesOfMeat = 30;
constexpr int piecesOfSideDish = 18;
constexpr char sideDishMenuPrefix[] = "P012_Peicai_";
// One entry for each item of the menu, so its length is also the length of the menu. The value
// says how many pictures the item has in the wok.
constexpr int picturesOfSideDish[] = {3, 1, 1, 3, 3, 1, 2, 3};
constexpr char oilPourer[] = "game/skeleton/p012/oilfall/oilfall";
constexpr char saucePourer[] = "game/skeleton/p012/pullmixture/pullmixture";

std::string numbered(const std::string& stem, int number) {
    return HXUtils::stringAddInt(stem, number, 3);
}

// The pictures of one of the menu's side dishes, as they lie in the wok.
std::vector<std::string> sideDishPictures(int item) {
    const std::string stem = numbered("peicai/", item + 1);
    const int pictures = picturesOfSideDish[item];
    // A single picture carries no number of its own. Item 1 gives just its stem, while item 0
    // gives three names, the stem followed by _ and the numbers 1 to 3.
    if (pictures == 1) return {stem};
    std::vector<std::string> all;
    for (int number = 1; number <= pictures; ++number) all.push_back(numbered(stem + "_", number));
    return all;
}

// Each piece of meat is one of these, raw and then cooked.
constexpr int meatVariants = 2;
constexpr char sauceDrops[] = "mixturepour";
constexpr char sauceCoat[] = "mixtureover";

std::string spicePicture(int spice) {
    return numbered("flavour", spice + 1);
}

std::string rawMeatPicture(int variant) {
    return numbered("raw", variant + 1);
}

std::string cookedMeatPicture(int variant) {
    return numbered("cooked", variant + 1);
}

void removeStandIn(Node* item) {
    if (auto* standIn = dynamic_cast<Node*>(item->userObject())) standIn->removeFromParent();
    item->setUserObject(nullptr);
}

} // namespace

// What each step puts into the wok, in the recipe's order.
Pictures P012B::scenePictures() const {
    Pictures pictures = PBase::scenePictures().add(stove_.pictures()).add(pourerPictures(oilPourer));
    // Only notes the name, unlike the member function of the same name. The names come from the
    // same helpers and constants as in the steps below, so a picture newly used there has to be
    // listed here too.
    const auto addPiece = [&pictures](const std::string& name) { pictures.add(kungPaoPicture(name)); };
    for (int spice = 0; spice < std::ssize(piecesOfSpice); ++spice) addPiece(spicePicture(spice));
    for (int variant = 0; variant < meatVariants; ++variant) {
        addPiece(rawMeatPicture(variant));
        addPiece(cookedMeatPicture(variant));
    }
    pictures.add(ScrollLayer::pictures(sideDishMenuPrefix, std::ssize(picturesOfSideDish)));
    for (int item = 0; item < std::ssize(picturesOfSideDish); ++item)
        std::ranges::for_each(sideDishPictures(item), addPiece);
    pictures.add(pourerPictures(saucePourer));
    addPiece(sauceDrops);
    addPiece(sauceCoat);
    return pictures;
}

bool P012B::initScrollMenu() {
    sideDishMenu_ = addSideMenu(sceneJson_, sideDishMenuPrefix, std::size(picturesOfSideDish),
                                takeFirstTime(FirstTime::WokMenu), 300);
    if (!sideDishMenu_) return false;
    setScrollLayerFingerTips(sideDishMenu_);
    // A choice counts when the dragged picture touches the hollow of the wok; its index is the
    // item number that sideDishPictures expects.
    onMenuChoice(
        sideDishMenu_, [this](HXSprite* dragged) { return isCollided(dragged, hollow_); },
        [this](const MenuChoice& choice) { addSideDish(choice.index); });
    return true;
}

// On touch a copy may take the item's place; on release the item either goes back or is closed to
// further touches and passed to onDropped. After a successful drop the copy is still there, so
// onDropped has to call removeStandIn.
void P012B::offer(const Ingredient& ingredient, std::function<void()> onDropped) {
    HXBase* item = ingredient.item;
    item->saveCurrentPosition();
    item->noClickMoveEffect()->setMoveAble(true);
    restartPulseHint(this, ingredient.hint, ingredient.pulsed);

    // The ingredient is captured by value, since the callers pass a temporary that is gone long
    // before the first touch.
    item->setOnTouchAble([=, this](Node* node, HXTouchEvent*) {
        Common::sound.play("Common:0015");
        stopActionsWithTag(ingredient.hint);
        stopNodeScaleAction(ingredient.pulsed);
        // The oil takes this way out: it is dragged itself and has no copy.
        if (!ingredient.copied) return true;
        HXBase* standIn = item->cloneToNode(sceneJson_, HeldZ);
        // The item goes on receiving the drag though it is made invisible below; the copy follows
        // it and is what the child sees.
        standIn->followNode(node, {}, true, true);
        // Kept here for removeStandIn to find.
        node->setUserObject(standIn->nodeInstance());
        node->setVisible(false);
        return true;
    });
    item->setOnTouchEnded([=, this](Node* node, HXTouchEvent* event) {
        // The finger decides, not the outline of the item: a bowl that overlaps the wok still goes
        // back if the finger is outside.
        if (wok_->containsTouchLocation(event->touch)) {
            // Closed before onDropped runs, so that a step cannot be started twice.
            item->setMoveAble(false);
            item->setEnabled(false);
            return onDropped();
        }
        restartPulseHint(this, ingredient.hint, ingredient.pulsed);
        // The copy stays until the item is home, or nothing would be seen on the way back. For the
        // oil the callback changes nothing.
        sendBack(item, [node] {
            node->setVisible(true);
            removeStandIn(node);
        });
    });
}

void P012B::moveOverWok(Node* vessel, Vec2 offset, std::function<void()> then) {
    // moveTo works in the space of the vessel's parent, so the wok's position is converted to that
    // space before the offset is added.
    const Vec2 place = wok_->getPositionInNode(vessel->parent()) + offset;
    vessel->runAction(sequence(moveTo(0.3f, place), call(std::move(then))));
}

// Scatters a piece at a random place and angle within the food layer. Gives null if the picture is
// missing; addMeat checks for this, while the other callers just end up with one piece fewer.
HXSprite* P012B::addPiece(const std::string& picture) {
    HXSprite* piece = HXSprite::create(kungPaoPicture(picture));
    if (!piece) return nullptr;
    const Size area = foodLayer_->contentSize();
    piece->setPositionX(HXUtils::randomInt(static_cast<int>(area.width)));
    piece->setPositionY(HXUtils::randomInt(static_cast<int>(area.height)));
    piece->setRotation(HXUtils::randomInt(360));
    foodLayer_->addChild(piece, pieceZ);
    // Registered last, once the piece has its place, its angle and its parent.
    physics_->addPiece(piece);
    return piece;
}

void P012B::offerOil() {
    moveHand(sceneJson_, "handoil", [this] {
        offer({.item = oil_, .hint = OilHint, .pulsed = oil_, .copied = false}, [this] {
            moveOverWok(oil_, {140, 320}, [this] { pourOil(); });
        });
        Common::sound.play("P012:0010_princess");
    });
}

void P012B::pourOil() {
    HXSkeletonAnimation* bottle = addPourer(oilPourer, sceneJson_, OilPourerZ, oil_);
    oil_->setVisible(false);
    Common::sound.play("P012:0003");
    moveHand(sceneJson_, "handoilout");
    if (HXSkeletonAnimation* puddle = sceneJson_->getSubSkeleton("oil_pull"))
        puddle->playAnimation("aniBoiling", true);
    oilLayer_->runAction(sequence(delay(0.4f), showNode(), scaleTo(1.8f, 1.01f)));
    // Without the pouring animation the recipe goes straight on, rather than waiting for a
    // callback that would not come.
    if (!bottle) return offerSpices();
    pour(bottle, "aniOilfall", 3, [this, bottle] {
        Common::sound.play("P012:0004");
        bottle->runAction(sequence(moveBy(0.6f, {-1300, 0}), removeSelf()));
        sparkleAt(hollow_, "guosmoke");
        // Leaves time for the bottle, which needs 0.6 s to slide out, before the next hand comes
        // in.
        runAction(after(1.3f, [this] { offerSpices(); }));
    });
}

// Both bowls stand in the bowl layer.
void P012B::offerSpices() {
    moveHand(sceneJson_, "bowlmixed", [this] {
        // The spice bowl is what is dragged, but the whole bowl layer pulses as the hint.
        offer({spiceBowl_, BowlHint, bowlLayer_}, [this] { addSpices(); });
    });
}

void P012B::addSpices() {
    for (int spice = 0; spice < std::ssize(piecesOfSpice); ++spice) {
        for (int count = 0; count < piecesOfSpice[spice]; ++count) addPiece(spicePicture(spice));
    }
    Common::sound.play("P012:0012");
    // The bowl itself stays invisible from its drag, so removing the copy empties the scene of it.
    removeStandIn(spiceBowl_);
    moveHand(sceneJson_, "handmixedout");
    runAction(after(1, [this] {
        moveHand(sceneJson_, "handmeat", [this] { offer({meat_, MeatHint, pot_}, [this] { addMeat(); }); });
    }));
}

void P012B::addMeat() {
    for (int count = 0; count < piecesOfMeat; ++count) {
        // One variant for both pictures, so that a piece browns into its own shape.
        const int variant = HXUtils::randomInt(meatVariants);
        HXSprite* raw = addPiece(rawMeatPicture(variant));
        HXSprite* cooked = HXSprite::create(kungPaoPicture(cookedMeatPicture(variant)));
        // Only pieces with a cooked twin enter rawMeat_; cookMeat relies on that when it uses the
        // user object unchecked.
        if (!raw || !cooked) continue;
        cooked->setOpacity(0);
        // The physics knows only the raw piece. The invisible twin follows it, so it is in the
        // right place when it fades in, even after stirring.
        cooked->followNode(raw, {}, true, true);
        foodLayer_->addChild(cooked, CookedZ);
        raw->setUserObject(cooked);
        rawMeat_.emplace_back(raw);
    }
    Common::sound.play("P012:0012");
    removeStandIn(meat_);
    moveHand(sceneJson_, "handmeatout");
    sideDishMenu_->show(0);
}

void P012B::addSideDish(int item) {
    // A pick that is refused adds no food and no stars.
    if (!sideDishes_.add(item)) return;
    const std::vector<std::string> pictures = sideDishPictures(item);
    // Goes round the pictures in turn: with three of them the 18 pieces are six of each, with one
    // they are all alike.
    for (int count = 0; count < piecesOfSideDish; ++count) addPiece(pictures[count % pictures.size()]);
    Common::sound.play("P012:0012");
    setProgressStarNum(sideDishes_.stars(), true);
    if (!sideDishes_.isComplete()) return;
    dismissMenu(sideDishMenu_);
    offerSauce();
}

void P012B::offerSauce() {
    sauceBowl_->setVisible(true);
    moveHand(sceneJson_, "bowlmixed", [this] {
        // This time the whole layer is dragged, with the sauce bowl just made visible in it.
        offer({bowlLayer_, BowlHint, bowlLayer_}, [this] {
            moveOverWok(bowlLayer_, {100, 340}, [this] { pourSauce(); });
        });
    });
}

void P012B::pourSauce() {
    HXSkeletonAnimation* bowl = addPourer(saucePourer, sceneJson_, SaucePourerZ, bowlLayer_);
    removeStandIn(bowlLayer_);
    // The shovel comes on its own clock, 5 s after the hand has left, and does not wait for the
    // sauce to soak in.
    moveHand(sceneJson_, "handmixedout", [this] {
        runAction(after(5, [this] { moveHand(sceneJson_, "handshovel", [this] { offerShovel(); }); }));
    });
    spreadSauce();
    // The sauce and the shovel are already under way, so a missing animation costs no more than
    // the sight of the bowl.
    if (!bowl) return;
    const auto takeAway = [bowl] {
        bowl->runAction(sequence(moveBy(0.5f, {-1200, 0}), removeSelf()));
        Common::sound.play("P012:0008_princess");
    };
    pour(bowl, "aniPullmixture", 3, takeAway, [] { Common::sound.play("P012:0017"); });
}

// A puddle grows, runs all over the food and soaks in.
void P012B::spreadSauce() {
    constexpr float wait = 0.8f;
    constexpr float growing = 1.5f;
    // Sauce is not given to the physics, so the shovel does not push it about.
    const auto addSauce = [this](const std::string& picture) {
        HXSprite* sauce = HXSprite::create(kungPaoPicture(picture));
        if (!sauce) return sauce;
        sauce->setPosition(foodLayer_->contentSize().center());
        foodLayer_->addChild(sauce, pieceZ);
        return sauce;
    };
    if (HXSprite* puddle = addSauce(sauceDrops)) {
        // Hidden during the wait, as it would otherwise show as a small spot before the sauce is
        // poured.
        puddle->setVisible(false);
        puddle->setScale(0.1f);
        // Appears at 0.8 s, is full size at 2.3 s and gone at 5.3 s.
        puddle->runAction(sequence(delay(wait), showNode(), scaleTo(growing, 1), fadeOut(3), removeSelf()));
    }
    if (HXSprite* coat = addSauce(sauceCoat)) {
        coat->setOpacity(0);
        // Starts at 2.3 s, as the puddle begins to fade, covers the food at 5.3 s and is gone at
        // 6.3 s, which is when cookMeat starts.
        coat->runAction(sequence(delay(wait + growing), fadeIn(3), fadeOut(1), removeSelf()));
    }
    runAction(after(wait + growing + 4, [this] { cookMeat(); }));
}

void P012B::cookMeat() {
    for (HXSprite* raw : rawMeat_) {
        const float wait = HXUtils::randomInt(5);
        // Raw and cooked share the same wait, so one fades out exactly as the other fades in,
        // while the pieces brown at different times.
        raw->runAction(sequence(delay(wait), fadeOut(3)));
        static_cast<Node*>(raw->userObject())->runAction(sequence(delay(wait), fadeIn(3)));
    }
    // The longest wait, 4 s, and the 3 s fade add up to 7, so the food that the next button copies
    // is fully browned.
    runAction(after(7, [this] {
        showNextButton();
        Common::sound.play("Common:0001");
        sparkleAt(hollow_, "mianpeicai");
    }));
}

} // namespace kovra
