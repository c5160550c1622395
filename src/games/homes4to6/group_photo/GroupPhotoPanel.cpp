// The group photo's panel: a list of portraits to tap or to drag out, and the tab that slides it away.
#include "games/homes4to6/group_photo/P013_Photo.h"

#include "core/state/FirstTime.h"
#include "framework/scroll/HXScrollLayer.h"

namespace kovra {

namespace {

// A dragged model gets a z far above the counter's start of 350, and the panel one higher still.
enum Z { SparkleZ = 100, DraggedZ = 5000, PanelZ = 99999 };

constexpr int markTag = 6;
// Of the panel's middle from the window's right edge.
constexpr float shownX = -72;
// Shown and hidden lie 122 points apart: from 72 inside the window's edge to 50 beyond it.
constexpr float hiddenX = 50;
constexpr float slideSeconds = 0.5f;

int listPositionOf(const HXSprite* entry) {
    // The tag is the entry's index in the list, set by initCharaOfBottomPanel.
    return static_cast<int>(entry->getUserTag());
}

HXSprite* entryOf(const ModelBase* model) {
    // The cast is unchecked because initCharaOfBottomPanel has already refused a list with an
    // entry that is not a sprite.
    return static_cast<HXSprite*>(model->getScrollItem()->getContentNode());
}

Node* portraitOf(const HXSprite* entry) {
    // Portrait names count from 1 while positions count from 0, hence the added one.
    return entry->childNamed(HXUtils::stringAddInt("ch", listPositionOf(entry) + 1, 3));
}

void centerPortrait(HXSprite* entry) {
    if (Node* portrait = portraitOf(entry)) portrait->setPosition(entry->contentSize().center());
}

// What a chosen entry and its mark add to the names of their pictures.
constexpr char chosenEntry[] = "l";
constexpr char chosenMark[] = "s";

HXSprite* markOf(const HXSprite* entry) {
    return static_cast<HXSprite*>(entry->childWithTag(markTag));
}

void resetScrollItemSelectStatus(HXSprite* entry, bool selected) {
    for (const auto& [sprite, suffix] :
         {std::pair(entry, chosenEntry), std::pair(markOf(entry), chosenMark)}) {
        // Any old suffix goes first, so a repeated call cannot pile them up: a chosen "a_l"
        // becomes "a" and then "a_l" again.
        sprite->loadSpriteTextureRemoveSuffix("_");
        if (selected) sprite->loadSpriteTextureAddSuffix("_", suffix);
    }
}

} // namespace

// The entries as they show once chosen, and the dialog that the camera opens to ask whether to keep its
// photo.
Pictures P013_Photo::scenePictures() const {
    Pictures pictures = PBase::scenePictures().add(savePhotoPictures());
    if (!characterList_) return pictures;
    for (int index = 0; index < characterList_->getItemCount(); ++index) {
        const auto* entry = dynamic_cast<const HXSprite*>(characterList_->getItem(index)->getContentNode());
        if (!entry) continue;
        // Built from the same suffixes that resetScrollItemSelectStatus adds, so the names listed
        // here are the ones it loads later.
        pictures.add(HXUtils::addFileSuffix(entry->getSpriteFileName(), "_", chosenEntry));
        if (const HXSprite* mark = markOf(entry))
            pictures.add(HXUtils::addFileSuffix(mark->getSpriteFileName(), "_", chosenMark));
    }
    return pictures;
}

bool P013_Photo::initCharaOfBottomPanel() {
    characterPanel_ = sceneJson_->getSubSprite("frame002");
    characterList_ = sceneJson_->getSubScrollLayer("ListView_1");
    switchSprite_ = sceneJson_->getSubSprite("off");
    if (!characterPanel_ || !characterList_ || !switchSprite_) return false;

    for (int index = 0; index < characterList_->getItemCount(); ++index) {
        auto* entry = dynamic_cast<HXSprite*>(characterList_->getItem(index)->getContentNode());
        if (!entry) return false;
        entry->setUserTag(index);
        entry->noClickMoveEffect();
        entry->setOnTouchAble(
            [=, this](Node*, HXTouchEvent* event) { return onCharaScrollItemTouchAble(entry, event); });
        entry->setOnWillMoveTo(
            [=, this](Node*, HXTouchEvent* event) { return onCharaScrollItemWillMoveTo(entry, event); });
        entry->setOnTouchEnded(
            [=, this](Node*, HXTouchEvent* event) { onCharaScrollItemTouchEnded(entry, event); });
        // The drag code relies on what is saved here: the scale is restored when a touch ends, and
        // the entry slides back to its saved position.
        entry->saveCurrentProperties();
        if (HXBase* portrait = HXBase::convertToHXBase(portraitOf(entry))) portrait->saveCurrentProperties();
    }
    characterPanel_->setZ(PanelZ);
    characterPanel_->setPosition(panelPosition(shownX));
    switchSprite_->noClickMoveEffect()->setOnClick([this] { onClickOffSprite(); });

    firstPhotoVisit_ = takeFirstTime(FirstTime::GroupPhotoVisit);
    if (firstPhotoVisit_) {
        // On a first visit the list waits, locked, at its far end until
        // playFirstIntoSceneScrollAni rolls it back and unlocks it.
        characterList_->setEnabled(false, true);
        characterList_->setPositionY(characterList_->getMaxPosition());
    }
    return true;
}

void P013_Photo::playFirstIntoSceneScrollAni() {
    // Clears the flag as it reads it, so the list rolls at most once even if the scene's entry is
    // reported again.
    if (!std::exchange(firstPhotoVisit_, false)) return;
    HXScrollLayer* list = characterList_;
    list->setPositionY(list->getMaxPosition());
    const Vec2 start(list->position().x, list->getMinPosition());
    // Follows the scene's own state at that moment, so the list does not wake up in a scene that
    // has been disabled meanwhile.
    list->runAction(sequence(delay(2), ease(Ease::SineOut, moveTo(0.5f, start)),
                             call([=, this] { list->setEnabled(isEnabled(), true); })));
}

bool P013_Photo::onCharaScrollItemTouchAble(HXSprite* entry, HXTouchEvent* event) {
    // Entries scrolled out of the list's window must not react to touches that fall outside it.
    if (!characterList_->containsTouchLocation(event->touch)) return false;
    draggedModel_ = nullptr;
    entry->setScale(entry->getSavedScale() * 1.05f);
    return true;
}

bool P013_Photo::onCharaScrollItemWillMoveTo(HXSprite* entry, HXTouchEvent* event) {
    // Someone already in the photo, or a person who finds it full, cannot be dragged out.
    if (checkModelIsExisitInScene(listPositionOf(entry))) return false;
    // The scroll is paused only while a model is being dragged, and only then may the entry follow
    // the finger. The event that starts the drag still answers false, so the entry begins to move
    // with the next one.
    if (characterList_->isScrollPaused()) return draggedModel_ != nullptr;
    if (event->isDragOutLeft(20, 20, 10)) beginModelDrag(entry, characterAt(listPositionOf(entry)));
    return false;
}

void P013_Photo::onCharaScrollItemTouchEnded(HXSprite* entry, HXTouchEvent* event) {
    entry->restoreSavedScale();
    // A paused scroll marks the end of a drag; otherwise the touch may count as a tap, if it also
    // ended inside the list.
    if (characterList_->isScrollPaused()) {
        characterList_->resumeScroll();
        if (GuestModel* model = std::exchange(draggedModel_, nullptr)) endModelDrag(entry, model);
    } else if (event->isClick() && characterList_->containsTouchLocation(event->touch)) {
        onClickScrollItem(listPositionOf(entry));
    }
}

void P013_Photo::onClickScrollItem(int listPosition) {
    if (!HXUtils::canClick(HXUtils::stringAddInt("item", listPosition, 3), 500)) return;
    Common::sound.play("Common:button");
    toggleCharacter(listPosition);
}

// The entry, hidden, goes with the finger, and the model goes with the entry.
void P013_Photo::beginModelDrag(HXSprite* entry, GuestModel* model) {
    characterList_->pauseScroll();
    characterList_->updateScrollPosition();
    model->playAnimation(ModelBase::idleAnimation, true, ModelBase::mainTrack);
    // The entry and the model have different parents, so the position passes through world
    // coordinates.
    model->setPosition(sceneJson_->toNode(entry->worldPosition()));
    model->setScale(0.1f);
    sceneJson_->addChild(model, DraggedZ);
    model->followNode(entry);
    // Grows the model from 0.1 to 0.3 only; its full scale comes from putGuestModelIntoScene once
    // it is dropped on the floor.
    model->runAction(scaleTo(0.3f, 0.3f));
    draggedModel_ = model;
    entry->setVisible(false);
}

void P013_Photo::endModelDrag(HXSprite* entry, GuestModel* model) {
    const Rect floor = sceneJson_->getSubLayer("man")->getContentRectInWorld();
    // The origin of the skeleton decides, not the finger: it has to lie within the layout's "man"
    // layer.
    if (floor.contains(model->getSkeleton()->worldPosition())) {
        // Must come before the entry slides home, or the placed model would be pulled along with
        // it.
        model->followNode(nullptr);
        putGuestModelIntoScene(model);
        // Replaces the high z of the drag with the next number of the counter.
        bringToFront(model);
        playSelectModelAniAndResetScrollItem(model);
    }
    // Locks the list and the entry for the 0.2 seconds of the slide, so that no new drag starts
    // before settle has tidied up.
    characterList_->setEnabled(false);
    entry->setEnabled(false);
    const auto settle = [this, entry, model = Ref<GuestModel>(model)] {
        // A model dropped elsewhere has gone on following the hidden entry back to the panel, and
        // leaves the scene here. The captured Ref keeps it alive until then.
        if (!isPlaced(model)) {
            model->followNode(nullptr);
            model->removeFromParent(false);
        }
        centerPortrait(entry);
        characterList_->setEnabled(isEnabled());
        entry->setEnabled(isEnabled());
        entry->setVisible(true);
    };
    entry->runAction(sequence(moveTo(0.2f, entry->getSavedPosition()), call(settle)));
}

void P013_Photo::resetScrollItemSelect() {
    for (const GuestModel* model : characters_) {
        // Each entry's look is worked out afresh from placedModels_, so calling this too often
        // does no harm.
        resetScrollItemSelectStatus(entryOf(model), isPlaced(model));
        centerPortrait(entryOf(model));
    }
}

void P013_Photo::playSelectModelAniAndResetScrollItem(GuestModel* model) {
    constexpr float beat = 0.15f;
    Node* mark = entryOf(model)->childWithTag(markTag);
    // The mark swells twice, 2 x (0.15 + 0.15) = 0.6 seconds, and only then do the pictures change
    // and the sparks fly.
    mark->runAction(sequence(repeat(sequence(scaleTo(beat, 1.4f), scaleTo(beat, 1)), 2), call([=, this] {
                                 resetScrollItemSelect();
                                 playParticle("particles/magic.plist", mark->parent(), mark->position(),
                                              SparkleZ);
                             })));
}

Vec2 P013_Photo::panelPosition(float fromRightEdge) const {
    return characterPanel_->parent()->toNode({winSize_.width + fromRightEdge, winSize_.height / 2 - 80});
}

void P013_Photo::onClickOffSprite() {
    // Taps during a slide are ignored, so a slide is not reversed halfway.
    if (panelState_ != PanelState::Hidden && panelState_ != PanelState::Shown) return;
    Common::sound.play("Common:0002");
    if (panelState_ == PanelState::Hidden)
        show(0);
    else
        hide(0);
}

void P013_Photo::show(float wait) {
    if (panelState_ != PanelState::Hidden) return;
    switchSprite_->loadSpriteTexture("game/03_minigame/common/ui/up.png");
    characterPanel_->stopAllActions();
    // Until the wait is over the state still reads Hidden, so another call is accepted;
    // stopAllActions above then drops the earlier one.
    characterPanel_->runAction(sequence(delay(wait), call([this] { panelState_ = PanelState::Showing; }),
                                        ease(Ease::BackOut, moveTo(slideSeconds, panelPosition(shownX))),
                                        call([this] { panelState_ = PanelState::Shown; })));
}

// The mirror of show: the state turns to Hiding after the wait and to Hidden when the panel has
// arrived, which is when show will work again.
void P013_Photo::hide(float wait) {
    if (panelState_ != PanelState::Shown) return;
    switchSprite_->loadSpriteTexture("game/03_minigame/common/ui/down.png");
    characterPanel_->runAction(sequence(delay(wait), call([this] { panelState_ = PanelState::Hiding; }),
                                        ease(Ease::BackIn, moveTo(slideSeconds, panelPosition(hiddenX))),
                                        call([this] { panelState_ = PanelState::Hidden; })));
}

} // namespace kovra
