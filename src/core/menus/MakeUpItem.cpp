/*
 * A list cell for something that can be worn, with a locked form for dresses given as gifts. A tap
 * posts the cell's number, and the cells that have entered the scene each work out from it whether
 * they are worn now. A gift not yet earned shows a placeholder whose tap offers the way to its
 * game. One that is earned but not yet unveiled waits until it scrolls into view, plays its reveal
 * once and then becomes an ordinary cell.
 */
#include "core/menus/MakeUpItem.h"

#include "core/app/Common.h"
#include "core/app/Loading.h"
#include "core/dialogs/ClothDialog.h"
#include "core/scene/PBase.h"
#include "core/scene/Particles.h"
#include "core/state/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Notifications.h"
#include "framework/scroll/HXScrollLayer.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr int watchTag = 5569;
constexpr int copyZ = 500;

} // namespace

MakeUpItem* MakeUpItem::creat(const std::string& prefix, int number, ScrollDragDir direction,
                              bool clickable) {
    auto* item = make<MakeUpItem>();
    // Numbers start at 1 here, while initCell takes an index from 0.
    if (!item->initCell(nullptr, prefix, number - 1, direction, clickable)) return nullptr;
    item->setItemIndex(number);
    item->setScrollItemKey(item->getItemKey());
    const ScrollItemTemplate& row = item->getRow();
    item->setItemFilePath(row.itemFile.empty() ? row.iconFile : row.itemFile);
    item->armIcon(clickable);
    // Must come last: it reads the index and key set above and overrides the handlers that armIcon
    // has just attached.
    item->initGaveCloth();
    return item;
}

void MakeUpItem::armIcon(bool clickable) {
    HXSprite* icon = getItemIconSprite();
    listenTo(icon);
    icon->setClickAble(clickable && !getCalcelItem());
    icon->setMoveAble(getRow().movable);
    icon->setInvisibleTouchAble(true);
}

void MakeUpItem::onEnter() {
    ScrollItem::onEnter();
    notifications().observe(this, wornNotification, [this](Object* payload) {
        // A payload of another type is ignored.
        if (const auto* number = dynamic_cast<Boxed<int>*>(payload)) setItemSelect(number->value);
    });
    // Looks every half second whether the cell is in view, and only for a gift that still awaits
    // its unveiling.
    if (getPlayLightAni()) runAction(forever(after(0.5f, [this] { unveilOnceInView(); })), watchTag);
}

void MakeUpItem::onExit() {
    // The list was swapped in the middle of a drag, which will now never end.
    if (HXSprite* copy = getDraggedCopy()) copy->runAction(removeSelf());
    ScrollItem::onExit();
}

bool MakeUpItem::addToStage(HXSprite* copy) {
    copy->setUserTag(getItemIconSprite()->getUserTag());
    // The copy joins the list's parent, not the list, so it does not hang on the scrolling
    // content.
    list()->parent()->addChild(copy, copyZ);
    return true;
}

void MakeUpItem::onTap(HXTouchEvent* event) {
    // Has to be decided before the selection is posted below, since that changes worn_.
    if (worn_ && canBeTakenOff())
        doEventClickCancelItem(this, event, list());
    else
        doEventScrollItemClick(this, event, list());
    doEventSelectScrollItem(this, event, list());
}

void MakeUpItem::doEventSelectScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    // This cell hears its own number as well, so the change of worn_ is left to setItemSelect.
    notifications().post(wornNotification, make<Boxed<int>>(getItemIndex()));
    ScrollEvents::doEventSelectScrollItem(cell, event, list);
}

void MakeUpItem::doEventScrollItemCollisonEnded(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    setWorn(true);
    ScrollItem::doEventScrollItemCollisonEnded(cell, event, list);
    // The spent icon is invisible, but would still take touches.
    getMovingSprite()->removeFromParent();
}

void MakeUpItem::setItemSelect(int number) {
    // When 3 is posted, cell 3 is put on, or taken off if it was worn and may be; the other cells
    // come off. An item that cannot be taken off stays worn.
    setWorn(number == getItemIndex() && !(worn_ && canBeTakenOff()));
}

void MakeUpItem::setMakeItemSelect(const std::string& kindName) {
    if (GameManager::getMakeUpItemKeyFromName(kindName) == getScrollItemKey()) setWorn(true);
}

void MakeUpItem::setWorn(bool worn) {
    worn_ = worn;
    // The qualified call matters: the method of this class would read the bool as an item number
    // and call setWorn again without end.
    ScrollItem::setItemSelect(worn);
}

// NoHome for an item that is no gift.
int MakeUpItem::giftHome() const {
    // The gifts follow the ordinary dresses in the order of the homes, starting with GardenHome,
    // so PalaceHome has none.
    const int home = getItemIndex() - ClothDialog::dressesBeforeGifts;
    const bool gift =
        getScrollItemKey().starts_with("P001_dress") && home >= GardenHome && home <= ForestHome;
    return gift ? home : NoHome;
}

std::string MakeUpItem::unveiledKey() const {
    return "gaveClothHomePlayAni" + std::to_string(giftHome());
}

void MakeUpItem::initGaveCloth() {
    if (giftHome() == NoHome) return;
    const bool given = GameManager::isClothGiven(giftHome());
    // Given and already unveiled means an ordinary cell. The other two cases both get the
    // placeholder, but only the one not yet given gets a tap handler.
    if (given && UserDefaults::instance().getBool(unveiledKey())) return;

    setPlayLightAni(given);
    showIcon(placeholderPicture, 1);
    HXSprite* icon = getItemIconSprite();
    icon->setOnTouchAble(nullptr);
    icon->setOnWillMoveTo(nullptr);
    icon->setOnTouchEnded(nullptr);
    icon->setClickAble(false);
    if (!given) icon->setOnClick([this](Node*, HXTouchEvent* event) { onClickLockedGaveCloth(event); });
}

void MakeUpItem::showIcon(const std::string& file, float scale) {
    HXSprite* icon = getItemIconSprite();
    icon->loadSpriteTexture(file);
    icon->setScale(scale);
    // Saved after scaling, so that the stored properties include the new scale.
    icon->saveCurrentProperties();
}

void MakeUpItem::onClickLockedGaveCloth(HXTouchEvent* event) {
    // A cell that has scrolled out of sight is still there to be hit.
    if (!list()->containsTouchLocation(event->touch)) return;
    Common::sound.play("Common:popup");
    playItemBounceEffect(getItemIconSprite(), bounceStep);
    TipDialog* offer = TipDialog::create(giftTip);
    if (!offer) return;
    // Captures the home by value and not the cell, because the dialog hangs on the running scene
    // and may outlast it.
    offer->setOnOkCallBack([home = giftHome()](TipDialog*) { Loading::gotoScene(firstGameOf(home)); });
    director().runningScene()->addChild(offer, PBase::dialogZ);
    offer->show(KRModalDialog::Animation::FadeAndScale);
}

void MakeUpItem::unveilOnceInView() {
    // The scroll rectangle is given in the space of the list's parent, so it is brought to world
    // space to be compared with the cell's position. That one point decides, not the whole cell.
    const Rect view = transformRect(list()->parent()->nodeToWorld(), list()->getScrollRect());
    if (!list()->isEnabled() || !view.contains(worldPosition())) return;
    stopActionWithTag(watchTag);
    setPlayLightAni(false);
    // Written before the animation starts, so leaving halfway still counts as unveiled and the
    // next visit shows the ordinary cell.
    UserDefaults::instance().setBool(unveiledKey(), true);
    UserDefaults::instance().flush();

    const auto glow = [this] { playUnveilEffect("0071", "particles/unlock.plist"); };
    const auto reveal = [this] {
        showIcon(getItemIconFile(), getItemIconScale());
        playUnveilEffect("0072", "particles/unlockend.plist");
        playItemBounceEffect(getItemIconSprite(), bounceStep);
        // Brings back the touch handlers that initGaveCloth took away.
        armIcon(true);
    };
    // The glow comes after 1.5 seconds and the dress after 3.
    runAction(sequence(after(1.5f, glow), after(1.5f, reveal)));
}

// Dresses that unveil together share one sound.
void MakeUpItem::playUnveilEffect(const std::string& sound, const std::string& particles) {
    // The key contains the sound's name, so the two sounds do not hold each other back. The
    // particles are not limited and play for each cell.
    if (HXUtils::canClick("playCommon" + sound, 2000)) Common::sound.play("Common:" + sound);
    playParticle(particles, parent(), position(), z() + 1);
}

} // namespace kovra
