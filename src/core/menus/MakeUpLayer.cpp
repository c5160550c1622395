/*
 * Builds the panel from two vertical lists, the kinds on the left and the chosen kind's items on
 * the right, and slides it in and out. The table `kinds` drives all of it: how many rows a kind
 * has, where on the model it may be dropped, and which model functions put it on and take it off.
 * A tap on a kind rebuilds the right list; taps and drops on an item come back through the
 * callbacks that `creatMakeUpItem` sets. `status_` changes only once a wait is over, and `show`
 * and `hide` rely on that.
 */
#include "core/menus/MakeUpLayer.h"

#include "core/app/Common.h"
#include "core/state/FirstTime.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/utils/HXUtils.h"
#include "tables/OutfitTemplates.h"
#include "tables/ScrollItemTemplate.h"

namespace kovra {

namespace {

// Cells scroll between a frame's back and its rim, so the list must stay above the one and below
// the other.
enum Z { FrameZ = 10, ItemZ = 10, ListZ = 50, RimZ = 80 };

constexpr float slideSeconds = 0.8f;

// A band across the model, in shares of her height; `aim` is a share of the band.
struct DropZone {
    float bottom;
    float height;
    float aim;
};

constexpr DropZone neck{0.5f, 0.5f, 0.25f};
constexpr DropZone head{0.5f, 0.5f, 0.75f};
constexpr DropZone body{0, 0.7f, 0.5f};
constexpr DropZone arms{0.25f, 0.6f, 0.5f};

// All that differs from one kind to another. A new kind needs an entry here at the place its enum
// value has.
struct Kind {
    std::string name;
    // Rows of two items, so numbers run from 1 to twice this: 7 rows cover 1 to 14.
    int rows;
    FirstTime firstList;
    DropZone zone;
    void (PrincessModel::*putOn)(const std::string& key, bool withEffect);
    // Null for a kind that can only be exchanged, never taken off; check it before calling.
    void (PrincessModel::*takeOff)(const std::string& key);
};

using Model = PrincessModel;

// In the order of MakeItemType.
const Kind kinds[] = {
    {"acc", 7, FirstTime::AccessoryList, neck, &Model::onAccessoryChanged, &Model::cleanupAccessory},
    {"cappa", 4, FirstTime::CappaList, neck, &Model::onCappaChanged, &Model::cleanupCappa},
    {"crown", 7, FirstTime::CrownList, head, &Model::onCrownChanged, &Model::cleanupCrown},
    {"dress", 9, FirstTime::DressList, body, &Model::onDressChanged, nullptr},
    {"glove", 3, FirstTime::GloveList, arms, &Model::onGloveChanged, &Model::cleanupGlove},
    {"hair", 5, FirstTime::HairList, head, &Model::onHairChanged, nullptr},
};

// The enum value is the index and is not checked against the table's size.
const Kind& kindOf(MakeItemType type) {
    return kinds[static_cast<int>(type)];
}

std::string prefixOf(MakeItemType type) {
    return "P001_" + kindOf(type).name + "_";
}

template <class Row>
std::vector<std::string> filesOf(const std::string& key) {
    std::vector<std::string> files;
    // A key without a row gives an empty list, not an error.
    if (const Row* row = ConfigDataTemplate<Row>::find(key))
        for (const SlotPicture& picture : row->pictures()) files.push_back(picture.file);
    return files;
}

// What wearing the item shows on the model, and its dragged copy. A new hair is a skin of the model's own.
std::vector<std::string> wornPicturesOf(MakeItemType type, const std::string& key) {
    std::vector<std::string> files;
    switch (type) {
    // Accessories add no worn pictures from a table, but go on to the item file below.
    case MakeItemType::Acc: break;
    case MakeItemType::Cappa: files = filesOf<CappaTemplate>(key); break;
    case MakeItemType::Crown: files = filesOf<CrownTemplate>(key); break;
    case MakeItemType::Dress: files = filesOf<ClothTemplate>(key); break;
    case MakeItemType::Glove: files = filesOf<GloveTemplate>(key); break;
    case MakeItemType::Hair: return files;
    }
    // An item without a file of its own is dragged as its icon, which `listPictures` already
    // covers.
    if (const auto* row = ConfigDataTemplate<ScrollItemTemplate>::find(key); row && !row->itemFile.empty())
        files.push_back(row->itemFile);
    return files;
}

// The entry is as high as its content plus the extra height from the cell's row. Content and cell
// are the same for a kind, but differ for a row of two items.
HXScrollItem* entryOf(HXLayer* content, const ScrollItem* cell) {
    return HXScrollItem::create(content, 0, content->contentSize().height + cell->getRow().cellHeightAdd);
}

// A list shows all that it holds by rolling from its end to its start, and cannot be touched meanwhile.
void windUp(HXScrollLayer* list) {
    // Drops a roll that is still waiting or running, which would otherwise move the list and
    // enable it too early. After this call the list stays disabled until a `rollIn` has finished.
    list->stopAllActions();
    list->setEnabled(false, true);
    list->setPositionY(list->getMaxPosition());
}

void rollIn(HXScrollLayer* list, float wait) {
    // Repeated here because a freshly built list comes without an earlier `windUp`.
    windUp(list);
    const Vec2 start(list->position().x, list->getMinPosition());
    list->runAction(sequence(delay(wait), ease(Ease::SineOut, moveTo(0.5f, start)),
                             call([list] { list->setEnabled(true, true); })));
}

} // namespace

// Fails when a kind's cell or a part of the frames cannot be made. Missing items in the right list
// do not make it fail.
bool MakeUpLayer::init() {
    if (!HXLayer::init()) return false;
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    setIgnoresAnchorForPosition(false);
    setContentSize(Common::designSize);
    if (!initLeftClickScroll()) return false;
    // Must be the kind that `initLeftClickScroll` marks as chosen, which is index 0.
    resetRightScrollLayer(MakeItemType::Acc);
    return true;
}

// The status stays Hidden during the wait, so a second call in that time passes the check and
// replaces the first. Calls while the panel slides or is shown do nothing.
void MakeUpLayer::show(float wait) {
    if (status_ != Status::Hidden) return;
    if (lists_.asked().empty()) lists_.hold(listPictures());
    // The flag stays set until `endShowLayer` uses it. A showing that replaces a waiting one
    // therefore still rolls the lists in.
    rollsIn_ = rollsIn_ || takeFirstTime(FirstTime::DressUpPanel);
    if (rollsIn_) {
        windUp(categories_);
        windUp(items_);
    }
    // Moves add up, so a showing that still waits must not run beside this one.
    stopAllActions();
    // The target counts from the right edge: in a window 1024 wide the panel stops at x = 652.
    runAction(sequence(after(wait, [this] { beginShowLayer(); }),
                       ease(Ease::BackOut, moveTo(slideSeconds, {windowSize().width - 372, slideY})),
                       call([this] { endShowLayer(); })));
}

void MakeUpLayer::beginShowLayer() {
    Common::sound.play("Common:0002");
    status_ = Status::Showing;
}

void MakeUpLayer::endShowLayer() {
    status_ = Status::Shown;
    // Clears the flag while reading it, so the next showing does not roll again by itself.
    if (!std::exchange(rollsIn_, false)) return;
    // The items follow half a second after the kinds.
    rollIn(categories_, 0.5f);
    rollIn(items_, 1);
}

// The status stays Shown during the wait: a second `hide` restarts the wait, while a `show` is
// ignored and does not call the hiding off. A `hide` during the wait of a `show` is likewise
// ignored.
void MakeUpLayer::hide(float wait) {
    if (status_ != Status::Shown) return;
    stopAllActions();
    runAction(sequence(after(wait, [this] { status_ = Status::Hiding; }),
                       ease(Ease::BackIn, moveTo(slideSeconds, {windowSize().width + 100, slideY})),
                       call([this] { status_ = Status::Hidden; })));
}

// A back under the list, which is returned, and a rim over it.
HXSprite* MakeUpLayer::addFrame(const std::string& name, Vec2 corner) {
    const std::string stem = "game/03_minigame/common/ui/" + name;
    HXSprite* back = HXSprite::create(stem + ".png");
    HXSprite* rim = HXSprite::create(stem + "_l.png");
    // Checked before anything is added, so a missing picture leaves no half frame behind.
    if (!back || !rim) return nullptr;
    for (HXSprite* part : {back, rim}) {
        part->setAnchor({0, 0});
        part->setPosition(corner);
        addChild(part, part == back ? FrameZ : RimZ);
    }
    return back;
}

// The window and the place of the entries count from the panel's centre.
HXScrollLayer* MakeUpLayer::addList(const HXScrollItems& entries, const Rect& window, float x) {
    HXScrollLayer* list = HXVScrollLayer::create();
    // Only the origin is shifted by the centre: a window at (30, 0) starts 30 to the right of it,
    // and its size stays as given.
    list->initWithItems(entries, {centre() + window.origin(), window.size()});
    list->setPositionX(centre().x + x);
    addChild(list, ListZ);
    return list;
}

bool MakeUpLayer::initLeftClickScroll() {
    HXScrollItems entries;
    // The index serves both as the place of the kind's cell row and as its enum value, so the rows
    // for these cells must be in the order of `MakeItemType`.
    for (int index = 0; index < std::ssize(kinds); ++index) {
        // Without a menu the cell relays nothing, so the callback set below is its only receiver.
        // With direction None it can never be dragged out.
        ScrollItem* cell = ScrollItem::creat(nullptr, "P001_item_", index, ScrollDragDir::None, true);
        if (!cell) return false;
        cell->setClickScrollItemEvent([=, this] { resetRightScrollLayer(static_cast<MakeItemType>(index)); });
        // Only the first highlight is set by hand; later ones follow from the notification that a
        // tapped cell posts.
        cell->setItemSelect(index == 0);
        entries.emplace_back(entryOf(cell, cell));
    }
    categories_ = addList(entries, {30, 0, 100, 300}, 80);

    const HXSprite* left = addFrame("frame005", centre() - Vec2(0, 30));
    // The second frame is placed by the width of the first, overlapping it by 10 and lying 26
    // lower.
    return left && addFrame("frame004", left->position() + Vec2(left->contentSize().width - 10, -26));
}

// Runs in `init` and at each tap on a kind. The tapped cell belongs to the other list, so removing
// the item list does not remove the cell whose callback is running.
void MakeUpLayer::resetRightScrollLayer(MakeItemType type) {
    // Released before the next kind is held, so the two sets are never held together.
    worn_.release();
    worn_.hold(wornPictures(type));
    // There is no list yet when `init` calls this.
    if (items_) items_->removeFromParent();
    items_ = addList(creatRightScrollItem(type), {135, -15, 250, 350}, 130);
    if (takeFirstTime(kindOf(type).firstList)) rollIn(items_, 0.5f);
}

Pictures MakeUpLayer::listPictures() {
    // A dress that is still another home's gift answers a tap with the tip.
    Pictures pictures =
        Pictures{MakeUpItem::placeholderPicture}.add(HXLayerJsonPreload::picturesOf(MakeUpItem::giftTip));
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        // Counts from 0, since `ScrollItem::pictures` adds 1 itself: 3 rows give indices 0 to 5
        // for keys 1 to 6.
        for (int index = 0; index < 2 * kinds[kind].rows; ++index)
            pictures.add(ScrollItem::pictures(prefixOf(MakeItemType(kind)), index));
    }
    return pictures;
}

Pictures MakeUpLayer::wornPictures(MakeItemType type) {
    Pictures pictures;
    // Builds the keys itself and so counts from 1, unlike `listPictures`.
    for (int number = 1; number <= 2 * kindOf(type).rows; ++number)
        pictures.addAll(wornPicturesOf(type, HXUtils::stringAddInt(prefixOf(type), number, 3)));
    return pictures;
}

HXScrollItems MakeUpLayer::creatRightScrollItem(MakeItemType type) {
    HXScrollItems entries;
    // Each step covers a pair: 3 rows give 1 and 2, 3 and 4, 5 and 6.
    for (int number = 1; number < 2 * kindOf(type).rows; number += 2) {
        MakeUpItem* first = creatMakeUpItem(type, number);
        // Without its first item the whole row is left out, the second item included.
        if (!first) continue;
        const Size cell = first->contentSize();
        HXLayer* row = HXLayer::create();
        row->setIgnoresAnchorForPosition(false);
        row->setContentSize({2 * cell.width, cell.height});
        first->setPosition(185, cell.height / 2);
        row->addChild(first, ItemZ);
        // An item that wants the row to itself suppresses its neighbour's number altogether. A
        // neighbour that cannot be made just leaves its place empty.
        if (MakeUpItem* second = first->getRow().singleInCell ? nullptr : creatMakeUpItem(type, number + 1)) {
            second->setPosition(310, cell.height / 2);
            row->addChild(second, ItemZ);
        }
        entries.emplace_back(entryOf(row, first));
    }
    return entries;
}

MakeUpItem* MakeUpLayer::creatMakeUpItem(MakeItemType type, int number) {
    const std::string& name = kindOf(type).name;
    MakeUpItem* item = MakeUpItem::creat(prefixOf(type), number, ScrollDragDir::Left, true);
    if (!item) return nullptr;
    // The key is read when the event comes, not now, because `setScrollItemKey` may have changed
    // it by then.
    item->setClickScrollItemEvent([=, this] { doEventMakeUpItemClick(type, item->getScrollItemKey()); });
    item->setClickCancelItemEvent([=, this] { doEventCancelItem(type, item->getScrollItemKey()); });
    item->setScrollItemMovingCollisionEvent([=, this] { return doEventScrollItemMovingCollision(*item); });
    item->setScrollItemCollisonEndedEvent([=, this] { doEventScrollItemCollisionEnded(*item); });
    item->setItemType(type);
    item->setMakeItemSelect(name);
    return item;
}

void MakeUpLayer::doEventMakeUpItemClick(MakeItemType type, const std::string& key) {
    // The model is held weakly, so this does nothing before one is set or after it is gone. Drops
    // end here too.
    if (model_) (model_.get()->*kindOf(type).putOn)(key, true);
}

void MakeUpLayer::doEventCancelItem(MakeItemType type, const std::string& key) {
    if (model_ && kindOf(type).takeOff) (model_.get()->*kindOf(type).takeOff)(key);
}

// Needs a living model, which the caller must make sure of. For a glove and a model box from y =
// 100 with height 400, the band starts at 100 + 0.25 * 400 = 200 and is 240 high, and the item
// flies to y = 200 + 0.5 * 240 = 320.
std::pair<Rect, Vec2> MakeUpLayer::getModelRectAndMiddlePoint(MakeItemType type) const {
    const Rect whole = model_->getSkeleton()->getContentRectInWorld();
    const DropZone& zone = kindOf(type).zone;
    const Rect area(whole.x, whole.y + whole.height * zone.bottom, whole.width, whole.height * zone.height);
    return {area, {area.center().x, area.y + area.height * zone.aim}};
}

bool MakeUpLayer::doEventScrollItemMovingCollision(const MakeUpItem& item) const {
    const HXSprite* copy = item.getDraggedCopy();
    // Any overlap of the two boxes counts as a hit. The model is tested first because the
    // rectangle is taken from it.
    return model_ && copy &&
           copy->worldBox().intersects(getModelRectAndMiddlePoint(item.getItemType()).first);
}

// Reached only after the last move reported a hit, so there is a copy to send on.
void MakeUpLayer::doEventScrollItemCollisionEnded(const MakeUpItem& item) {
    HXSprite* copy = item.getDraggedCopy();
    // The item itself may be gone by the time its copy arrives.
    const auto putOn = [this, type = item.getItemType(), key = item.getScrollItemKey()] {
        doEventMakeUpItemClick(type, key);
    };
    const Vec2 goal = toNode(getModelRectAndMiddlePoint(item.getItemType()).second);
    // The copy still follows the dragged icon, which would work against the flight.
    copy->followNode(nullptr);
    // The item goes on only when the copy has arrived and is hidden. Removal comes last, as it
    // ends the copy and its actions with it.
    copy->runAction(sequence(moveTo(0.35f, goal), hideNode(), call(putOn), removeSelf()));
}

} // namespace kovra
