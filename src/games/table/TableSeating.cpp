// The cast, and how a guest gets from the list to a chair and back. The list always holds one avatar for each
// character who is not seated, in the order of the cast.
#include "core/characters/GuestModel.h"
#include "core/characters/PrincessModel.h"
#include "framework/scroll/HXScrollLayer.h"
#include "games/table/TableScene.h"

#include <fmt/format.h>

namespace kovra {

namespace {

constexpr int seatedZ = 45;
constexpr int carriedZ = 1000;
constexpr int firstListGuest = 2;
constexpr float listSlideSeconds = 0.3f;

const ModelBase::Names heroineFidgets = {"aniIdle3",  "aniIdle2",     "aniSmile", "aniCoversmile",
                                         "aniHappy",  "aniWave",      "aniNod",   "aniShoke",
                                         "aniLookup", "aniLookdown2", "aniWow"};

ModelBase::Names guestFidgets(const char* ownFidget) {
    return {"aniSmile", "aniNod",   "aniIdle01", "aniIdle02", "aniIdle03",
            ownFidget,  "aniHappy", "aniShoke",  "aniWave"};
}

// By `Voice`.
struct Voices {
    const char* heroine;
    const char* princess;
    const char* prince;
};
// voiceOf uses the Voice value as the row, so the rows must keep that enum's order: idle, tapped,
// sated.
constexpr Voices voices[] = {
    {"0005_princess", "0003_otherprincess", "0001_prince"},
    {"0006_princess", "0004_otherprincess", "0002_prince"},
    {"0009_princess", "0008_otherprincess", "0007_prince"},
};

} // namespace

ModelBase* TableScene::createModel(int modelNo) {
    if (modelNo == Heroine) return PrincessModel::create(false);
    return GuestModel::create(modelNo, false);
}

bool TableScene::initCharacters() {
    for (const CastMember& member : setting_.cast) {
        Character* character = createCharacter(member);
        if (!character) return false;
        // This vector keeps the characters alive; the chairs hold weak pointers and the callbacks
        // plain ones. Its order is the cast's and is not changed afterwards, which
        // getCharaFromListView and calcScrollIndex rely on.
        listCharacters_.push_back(character);
    }
    // The first of the cast goes to the middle chair and the second to the left; the right one
    // stays empty until putCharaToChair.
    places_[MiddleChair].guest = listCharacters_[0].get();
    places_[LeftChair].guest = listCharacters_[1].get();
    for (const int chair : {MiddleChair, LeftChair}) {
        putOnChair(guestAt(chair), places_[chair].chair);
        displayChara(guestAt(chair));
        restartIdling(guestAt(chair));
    }
    return true;
}

Character* TableScene::createCharacter(const CastMember& member) {
    HXSprite* avatar = member.avatar ? sceneJson_->getSubSprite(member.avatar) : nullptr;
    Character* character = Character::create(createModel(member.model), avatar);
    if (!character) return nullptr;
    const ModelBase::Names fidgets =
        character->isPrincessKovra()
            ? heroineFidgets
            : guestFidgets(character->isPrincessOther() ? setting_.princessFidget : "aniShake");
    character->setIdleAniNames(fidgets);
    character->setClickAniNames(fidgets);
    character->getModel()->noClickMoveEffect()->setOnClick(
        [this, character] { onCharacterTapped(character); });
    return character;
}

std::string TableScene::voiceOf(const Character* guest, Voice voice) const {
    const Voices& row = voices[static_cast<int>(voice)];
    const char* line = guest->isPrincessKovra() ? row.heroine : guest->isPrince() ? row.prince : row.princess;
    return fmt::format("{}:{}", setting_.soundGroup, line);
}

void TableScene::restartIdling(Character* guest) {
    guest->startIdleAnimationsWithSound(voiceOf(guest, Voice::Idle));
}

void TableScene::react(Character* guest, const std::string& animation) {
    if (!guest || guest->getBusying()) return;
    guest->stopAllActions();
    HXSkeletonAnimation* skeleton = guest->getModel()->getSkeleton();
    skeleton->playAnimation(animation, false, ModelBase::mainTrack);
    // Unlike a tap, a reaction does not make the guest busy, so a meal or a tap can break in:
    // offerPiece clears this listener and onCharacterTapped replaces it.
    skeleton->setCompleteListener([this, guest](int, int) { restartIdling(guest); });
}

void TableScene::onCharacterTapped(Character* guest) {
    if (guest->getBusying() || !guest->getInTheShow()) return;
    // Busy until the animation completes, so that during it offerPiece refuses food and
    // putCharaToChair does not swap the guest out.
    guest->setBusying(true);
    guest->stopAllActions();
    guest->playClickAnimation();
    Common::sound.play(voiceOf(guest, Voice::Tapped));
    guest->getModel()->getSkeleton()->setCompleteListener([this, guest](int, int) {
        guest->setBusying(false);
        restartIdling(guest);
    });
}

void TableScene::displayChara(Character* guest) {
    ModelBase* model = guest->getModel();
    // A dragged model arrives shrunk and already in the scene, so it gets its full size back and a
    // new order. One chosen by a click may have no parent yet and is then added.
    model->setScale(1);
    if (model->parent()) {
        model->setZ(seatedZ);
    } else {
        sceneJson_->addChild(model, seatedZ);
    }
}

void TableScene::hideChara(Character* guest) {
    // Taken out of the scene, not just made invisible: the next drag adds the model as a child
    // again, which needs it to have no parent.
    guest->getModel()->removeFromParent(false);
}

void TableScene::initScrollChara() {
    listItems_ = guestList_->getItems();
    // Avatar i belongs to cast member 2 + i; the loop ends with the shorter of the two.
    for (size_t i = 0; i < listItems_.size() && firstListGuest + i < listCharacters_.size(); ++i) {
        listCharacters_[firstListGuest + i]->setScrollItem(listItems_[i]);
        HXBase* avatar = listItems_[i]->getContentBase();
        avatar->noClickMoveEffect();
        avatar->setOnWillMoveTo(
            [this](Node* node, HXTouchEvent* event) { return onScrollCharaItemWillMoveTo(node, event); });
        avatar->setOnTouchEnded([this](Node* node, HXTouchEvent*) { onScrollCharaItemTouchEnded(node); });
    }
}

Character* TableScene::getCharaFromListView(int index) const {
    Character* found = nullptr;
    for (Character* character : listCharacters_) {
        // Seated characters do not use up the index. With index 1, the first free one is found and
        // leaves 0, the second is found and leaves -1, and the rest fail the test, so the second
        // is returned. An index too large gives the last free character, a negative one null.
        if (!character->getInTheShow() && index-- >= 0) found = character;
    }
    return found;
}

// The inverse of getCharaFromListView: it counts the free characters ahead of the guest, whose own
// state does not matter because the loop stops there. If cast members 0, 1 and 2 sit, member 4 has
// only 3 ahead and gets index 1.
int TableScene::calcScrollIndex(const Character* guest) const {
    int index = 0;
    for (const Character* character : listCharacters_) {
        if (character == guest) break;
        if (!character->getInTheShow()) ++index;
    }
    return index;
}

// The list is paused for as long as a guest is being dragged. The guest follows the hidden avatar.
bool TableScene::onScrollCharaItemWillMoveTo(Node* avatar, HXTouchEvent* event) {
    if (guestList_->isScrollPaused()) return true;
    draggedCharacter_ = nullptr;
    if (!event->isDragOutUp(30, 50, 10)) return false;

    // Stays off beyond the release: swapListItems or flyBackToList turns it on again when the
    // avatars have settled.
    guestList_->setEnabled(false, true);
    guestList_->pauseScroll();
    guestList_->updateScrollPosition(0, 0);
    avatar->runAction(moveTo(0.1f, avatar->parent()->toNode(event->touch.location) + Vec2(0, 30)));
    draggedCharacter_ = getCharaFromListView(guestList_->getItemIndex(avatar));
    if (draggedCharacter_) {
        ModelBase* model = draggedCharacter_->getModel();
        model->playAnimation(ModelBase::idleAnimation, false, 0);
        model->setPosition(sceneJson_->toNode(avatar->worldPosition()));
        model->setScale(0.1f);
        model->followNode(avatar);
        sceneJson_->addChild(model, carriedZ);
        model->runAction(scaleTo(0.3f, 0.3f));
    }
    avatar->setVisible(false);
    return false;
}

void TableScene::onScrollCharaItemTouchEnded(Node* avatar) {
    convertToHXBase(avatar)->restoreSavedScale();
    // Lifting an avatar pauses the list, so this tells a drag from a click or a scroll.
    if (guestList_->isScrollPaused()) {
        guestList_->resumeScroll();
        if (draggedCharacter_) dropDraggedCharacter(avatar);
    } else if (guestList_->isClick()) {
        if (Character* guest = getCharaFromListView(guestList_->getItemIndex(avatar))) {
            guest->getModel()->playAnimation(ModelBase::idleAnimation, false, ModelBase::mainTrack);
            // A click sends the guest straight to the right chair. If that is refused, the avatar
            // stays visible in the list.
            if (putCharaToChair(guest, RightChair)) avatar->setVisible(false);
        }
        draggedCharacter_ = nullptr;
    }
}

void TableScene::dropDraggedCharacter(Node* avatar) {
    const auto isUnderAvatar = [avatar](const Place& place) {
        // The bounding box is in the space of the chair's parent, so the avatar's position is
        // converted to that space.
        return place.chair->boundingBox().contains(place.chair->parent()->toNode(avatar->worldPosition()));
    };
    const int chair = static_cast<int>(std::ranges::find_if(places_, isUnderAvatar) - places_.begin());
    // With no chair underneath, find_if gives the end, which is 3 = ChairCount, and the guest
    // flies back; so does one whom putCharaToChair refuses.
    if (chair < ChairCount && putCharaToChair(draggedCharacter_, chair)) {
        draggedCharacter_ = nullptr;
    } else {
        flyBackToList(avatar);
    }
}

void TableScene::flyBackToList(Node* avatar) {
    HXBase* item = convertToHXBase(avatar);
    item->setEnabled(false, false);
    avatar->stopAllActions();
    const auto arrive = [this, avatar, guest = draggedCharacter_] {
        guest->getModel()->followNode(nullptr);
        guest->getModel()->stopAllActions();
        hideChara(guest);
        avatar->setVisible(true);
        guestList_->setEnabled(true, true);
        draggedCharacter_ = nullptr;
    };
    avatar->runAction(sequence(moveTo(0.1f, item->getSavedPosition()), call(arrive)));
}

bool TableScene::putCharaToChair(Character* guest, int chair) {
    hideFingerTips();
    stopActionWithTag(setting_.dragHintTag);
    Character* occupant = guestAt(chair);
    // The left and middle chairs are occupied from the start and so always refuse. The right one
    // refuses only while its guest is busy; then react does nothing either, and just the sound
    // plays.
    if (occupant && (occupant->getBusying() || chair != RightChair)) {
        react(occupant, "aniSad");
        Common::sound.play("Common:0009");
        return false;
    }

    putOnChair(guest, places_[chair].chair);
    places_[chair].guest = guest;
    displayChara(guest);
    swapListItems(guest, occupant);
    if (occupant) {
        occupant->setInTheShow(false);
        hideChara(occupant);
        occupant->stopAllActions();
    } else {
        // Only the right chair gets here, and only for its first guest: later guests replace one
        // another and the chair is not emptied. On such a swap the plate keeps its portions.
        showThirdPlace();
        Common::sound.play("Common:0019");
        sparkleAt(chair);
        foodPieceAt(chair)->setEnabled(true, true);
    }
    restartIdling(guest);
    offerNext();
    return true;
}

// The list takes no touches until its avatars have found their places.
void TableScene::swapListItems(Character* leaving, Character* returning) {
    guestList_->setEnabled(false, true);
    HXScrollLayer::ListCallback whenRemoved = [](HXScrollLayer* list) { list->setEnabled(true, true); };
    if (returning) {
        HXScrollItem* item = returning->getScrollItem();
        // The returning avatar may have been moved while its guest was dragged. It is put back in
        // its place but stays unseen until the list has made room.
        item->getContentNode()->setVisible(false);
        item->getContentBase()->restoreSavedPosition();
        // Runs when the leaving item is out, so the index is counted for the list as it then
        // stands. Touches come back after the insertion, not between the two slides.
        whenRemoved = [this, returning, item](HXScrollLayer*) {
            guestList_->insertItem(calcScrollIndex(returning), item, listSlideSeconds,
                                   [item](HXScrollLayer* list) {
                                       item->getContentBase()->runActionFadeIn(0.2f);
                                       list->setEnabled(true, true);
                                   });
        };
    }
    guestList_->removeItem(leaving->getScrollItem(), listSlideSeconds, false, whenRemoved);
}

} // namespace kovra
