/*
 * Runs the bench on which a crown is fitted with gems and decorations. Loading a crown fills
 * places_ with one grey gem for each marker found in the layout. A dragged gem is first matched by
 * checkGemPutIntoCrownSpace, which notes the place number on the cell, and putGemIntoCrownGrayGem
 * then takes such a number, fills the place and tells whether the crown is complete. Decorations,
 * dropped or tapped, all pass through addDecor into a layer behind the crown.
 */
#include "core/crown/PetCrown.h"

#include "core/app/Common.h"
#include "core/menus/ScrollLayer.h"
#include "core/scene/Particles.h"
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/utils/HXUtils.h"
#include "tables/TiaraFitTemplate.h"

#include <algorithm>

namespace kovra {

namespace {

constexpr Size benchSize{654, 626};
constexpr Size decorLayerSize{450, 450};
constexpr int mostPlaces = 6;
constexpr int gemSetCount = 3;
constexpr Rgb emptyPlaceTint{128, 128, 128};

constexpr int decorLayerZ = 5;
constexpr int crownZ = 10;
constexpr int layoutZ = 100;
constexpr int gemZ = 100;
constexpr int heldDecorZ = 10000;

std::string numbered(const std::string& prefix, int number) {
    return HXUtils::stringAddInt(prefix, number, 3);
}

std::string crownKeyOf(int index) {
    return numbered("P005_crown_", index + 1);
}

std::string itemPicture(const std::string& key) {
    return ConfigDataTemplate<ScrollItemTemplate>::copyOf(key).itemFile;
}

// How far a tapped decoration lands from its mark. The first two of the menu never land below it.
Vec2 randomScatter(int cellIndex) {
    const auto distance = [] { return static_cast<float>(HXUtils::randomInt(70) + 40); };
    Vec2 offset;
    offset.x = distance();
    if (HXUtils::randomInt(10) <= 4) offset.x = -offset.x;
    offset.y = distance();
    if (cellIndex != 1 && cellIndex != 2 && HXUtils::randomInt(50) > 24) offset.y = -offset.y;
    return offset;
}

} // namespace

PetCrown* PetCrown::create() {
    return makeAndInit<PetCrown>();
}

bool PetCrown::init() {
    if (!HXLayer::init()) return false;
    setContentSize(benchSize);
    setIgnoresAnchorForPosition(false);
    setAnchor({0.5f, 0.5f});

    crownSprite_ = HXSprite::create(HXSprite::placeholderFile);
    crownJson_ = addHiddenLayout("game/json/p005_001.json");
    decorJson_ = addHiddenLayout("game/json/p005_002.json");
    if (!crownSprite_ || !crownJson_ || !decorJson_) return false;
    crownSprite_->setPosition(benchSize.center());
    addChild(crownSprite_, crownZ);

    decorLayer_ = HXLayer::create();
    decorLayer_->setContentSize(decorLayerSize);
    decorLayer_->setIgnoresAnchorForPosition(false);
    decorLayer_->setAnchor({0.5f, 0.5f});
    decorLayer_->setPosition(benchSize.center());
    addChild(decorLayer_, decorLayerZ);

    initEachCrownRandomGem();
    return true;
}

// The layouts are not there to be seen: their nodes give the positions for gems and decorations.
HXLayerJson* PetCrown::addHiddenLayout(const std::string& file) {
    HXLayerJson* layout = HXLayerJson::create(file);
    if (!layout) return nullptr;
    layout->setVisible(false);
    addChild(layout, layoutZ);
    return layout;
}

void PetCrown::initEachCrownRandomGem() {
    HXUtils::randomize();
    // Drawn here for each crown and not while loading one, so that coming back to a crown asks for
    // the same gems.
    for (int& set : gemSets_) set = HXUtils::randomInt(gemSetCount) + 1;
}

void PetCrown::loadNewCrownWithIndex(int index) {
    Common::sound.play("Common:0067");
    crownSprite_->loadSpriteTexture(itemPicture(crownKeyOf(index)), false, true);
    // Must be set before showGemWithCrownIndex, which finds markers and gem set by it. The index
    // counts from 0, the names in the tables from 1.
    crownIndex_ = index;
    showGemWithCrownIndex();
    if (parent()) playParticle("particles/004done.plist", parent(), position(), z() + 100);
}

void PetCrown::showGemWithCrownIndex() {
    // The places refer to children of the crown sprite, so both are cleared together. Gems already
    // put in go as well.
    places_.clear();
    crownSprite_->removeAllChildren();
    const Node* markers = crownJson_->getSubNode(numbered("crown", crownIndex_ + 1));
    if (!markers) return;
    // at throws for an index that has no gem set.
    const std::string gemSet = std::to_string(gemSets_.at(crownIndex_));

    for (int place = 1; place <= mostPlaces; ++place) {
        const std::string name = numbered("fit_", place);
        Node* marker = markers->childNamed(name);
        // A missing marker only leaves a gap in the names, whereas a missing gem picture below
        // ends the search.
        if (!marker) continue;
        const std::string file = getCrownGemFileFromIndex(crownKeyOf(crownIndex_), gemSet, place);
        HXSprite* greyGem = !file.empty() && Files::exists(file) ? HXSprite::create(file) : nullptr;
        if (!greyGem) break;
        greyGem->setName(name);
        greyGem->setPosition(marker->position());
        greyGem->setScale(marker->scaleX(), marker->scaleY());
        greyGem->setRotation(marker->rotation());
        greyGem->setColor(emptyPlaceTint);
        crownSprite_->addChild(greyGem, marker->z());
        // From here on a place is numbered by its position in this list and not by its marker: if
        // marker 2 is missing, marker 3 becomes place 2.
        places_.push_back({marker, greyGem});
    }
}

std::string PetCrown::getCrownGemFileFromIndex(const std::string& crownKey, const std::string& gemSet,
                                               int place) {
    if (place < 1 || place > mostPlaces) return {};
    // The row's key is the crown's key, a colon and the number of the gem set. An empty fit means
    // no gem, and the empty name returned ends the caller's loop.
    const std::string gem =
        ConfigDataTemplate<TiaraFitTemplate>::copyOf(crownKey + ":" + gemSet).fits()[place - 1];
    return gem.empty() ? gem : itemPicture(gem);
}

int PetCrown::findGemIsExitInCrown(const std::string& file) const {
    // Filled places count too, since the grey gem stays in the list after it has been hidden.
    return static_cast<int>(std::ranges::count_if(
        places_, [&](const Place& place) { return place.greyGem->getSpriteFileName() == file; }));
}

bool PetCrown::checkGemPutIntoCrownSpace(ScrollItem* cell) {
    HXSprite* gem = cell->getDraggedCopy();
    if (!gem) return false;
    const auto hit = std::ranges::find_if(places_, [gem](const Place& place) {
        // The gem's box is brought into the grey gem's own coordinates, so the comparison also
        // holds for places that are turned or scaled.
        const Rect box = transformRect(invert(place.greyGem->nodeToWorld()), gem->getContentRectInWorld());
        return !place.filled && place.greyGem->getSpriteFileName() == gem->getSpriteFileName() &&
               box.intersects(place.greyGem->getContentRectInNode());
    });
    // The first free place with the same picture that the gem touches wins, in the order of the
    // list.
    if (hit == places_.end()) return false;
    // The tag counts from 1, as putGemIntoCrownGrayGem expects: the first place gives 1.
    cell->getMovingSprite()->setUserTag(static_cast<float>(hit - places_.begin() + 1));
    return true;
}

bool PetCrown::putGemIntoCrownGrayGem(int place, HXSprite* gem) {
    constexpr float snapTime = 0.05f;
    // Taken while the gem still has its old parent, so that it stays where it is on the screen
    // when the crown becomes its parent.
    const Vec2 start = gem->getPositionInNode(crownSprite_);
    gem->removeFromParent(false);
    gem->setPosition(start);
    crownSprite_->addChild(gem, gemZ);
    Common::sound.play("P005:0002");

    // The gem grows to 1.3 times the bench's scale on its way and then settles, 0.1 seconds in
    // all. Asking for the point also hides the grey gem, so that happens at once.
    gem->runAction(
        sequence(spawn(scaleTo(snapTime, 1.3f * scaleX()), moveTo(snapTime, getGemPointWithGemIndex(place))),
                 scaleTo(snapTime, scaleX())));
    places_.at(place - 1).filled = true;
    playParticle("particles/004fit002.plist", crownSprite_, start, gemZ);
    // True once the last free place is filled.
    return std::ranges::all_of(places_, &Place::filled);
}

// More than a getter: it hides the marker and the grey gem of that place. A number outside the
// list makes at throw.
Vec2 PetCrown::getGemPointWithGemIndex(int place) {
    const Place& target = places_.at(place - 1);
    target.marker->setVisible(false);
    target.greyGem->setVisible(false);
    return target.marker->position();
}

bool PetCrown::onScrollItemMovingCollision(ScrollItem* cell) const {
    const HXSprite* decor = cell->getDraggedCopy();
    return decor && decorArea.contains(decor->getPositionInNode(decorLayer_));
}

void PetCrown::addDecorIntoLayerWithClickItem(ScrollItem* cell, ScrollLayer* menu) {
    const int index = cell->getItemIndex();
    if (HXSprite* decor = HXSprite::create(itemPicture(numbered("P005_back_", index + 1))))
        addDecor(decor, pickPointNearMark(index), menu);
}

Vec2 PetCrown::pickPointNearMark(int cellIndex) const {
    constexpr int mostTries = 100;
    const Node* mark = decorJson_->getSubNode(numbered("", cellIndex + 1));
    const Node* crown = decorJson_->getSubNode("crown");
    // A scattered point may miss the allowed area, so it is drawn again, up to 100 times. Without
    // a mark or crown node the loop doesn't run, and the middle of the area is used.
    for (int tries = 0; mark && crown && tries < mostTries; ++tries) {
        // Only the mark's offset from the crown counts, carried over to the bench's middle (327,
        // 313): a mark at (300, 400) and a crown at (250, 300) give (377, 413).
        const Vec2 base = benchSize.center() + mark->position() - crown->position();
        const Vec2 point = decorLayer_->toNode(toWorld(base + randomScatter(cellIndex)));
        if (decorArea.contains(point)) return point;
    }
    return decorArea.center();
}

void PetCrown::addDecorIntoDecorLayer(ScrollItem* cell, ScrollLayer* menu) {
    Common::sound.play("Common:0067");
    Common::sound.play("P005:0023");
    HXSprite* decor = cell->getDraggedCopy();
    // Must be read before the copy leaves its parent, through which its place on the screen is
    // known.
    const Vec2 point = decor->getPositionInNode(decorLayer_);
    decor->removeFromParent();
    // A quick drop cuts short the copy's growing.
    decor->setScale(cell->getItemScaleTo());
    addDecor(decor, point, menu);
}

void PetCrown::addDecor(HXSprite* decor, Vec2 point, ScrollLayer* menu) {
    decor->setPosition(point);
    decor->setMoveAble(true);
    decor->noClickMoveEffect();
    decor->setMoveAbleRect(decorArea);
    decor->setOnTouchAble([decor] {
        // While held, the decoration lies above the others; letting go gives it back its saved z.
        decor->setZ(heldDecorZ);
        return true;
    });
    decor->setOnTouchEnded([decor] { decor->restoreSavedZOrder(); });
    // The growing count puts each new decoration above the earlier ones.
    decorLayer_->addChild(decor, ++decorCount_);
    // Comes after position and z are set, so that the saved state holds them for
    // restoreSavedZOrder.
    decor->saveCurrentProperties();
    // The menu is used without a check, so callers must pass one.
    menu->addNodeIntoStack(decor);
    playDecorParticle(point, decorCount_);
}

void PetCrown::playDecorParticle(Vec2 point, int z) {
    // With the z of its decoration, the effect stays below decorations that are added later.
    playParticle("particles/005deco002.plist", decorLayer_, point, z);
}

} // namespace kovra
