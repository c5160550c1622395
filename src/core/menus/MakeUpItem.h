// One item of the dress-up panel: a menu cell that knows whether it is worn. A tap puts it on or takes it
// off; a drop always puts it on. A dress that is another home's gift hides behind a placeholder until it has
// been given, and then unveils itself once.
#pragma once

#include "core/menus/ScrollItem.h"

namespace kovra {

enum class MakeItemType { Acc, Cappa, Crown, Dress, Glove, Hair };

class MakeUpItem : public ScrollItem {
public:
    // Moves the highlight among the items. Its payload is the item's number, a Boxed<int>.
    static constexpr char wornNotification[] = "MakeUpItem";
    // What a gift dress shows until it has been given and unveiled.
    static constexpr char placeholderPicture[] = "game/03_minigame/p001/ui/icon/dress/dummy.png";
    // The tip that a tap on such a dress opens.
    static constexpr char giftTip[] = "game/json/nodress.json";

    // Items are numbered from 1. Null when the key has no row or a picture is missing.
    static MakeUpItem* creat(const std::string& prefix, int number, ScrollDragDir direction, bool clickable);

    MakeItemType getItemType() const { return itemType_; }
    void setItemType(MakeItemType type) { itemType_ = type; }
    // The key that putting the item on and taking it off hand over.
    const std::string& getScrollItemKey() const { return scrollItemKey_; }
    void setScrollItemKey(std::string key) { scrollItemKey_ = std::move(key); }
    // The picture of the dragged copy: the row's item file, or its icon where it has none.
    const std::string& getItemFilePath() const override { return itemFilePath_; }
    void setItemFilePath(std::string file) { itemFilePath_ = std::move(file); }
    // A gift dress that still has to unveil.
    bool getPlayLightAni() const { return playLightAni_; }
    void setPlayLightAni(bool play) { playLightAni_ = play; }

    // Whether the item is worn.
    bool getItemSelect() const { return worn_; }
    // The item of that number has been chosen.
    void setItemSelect(int number);
    // Marks the item as worn if it is the stored one of that kind.
    void setMakeItemSelect(const std::string& kindName);

    void doEventSelectScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) override;
    void doEventScrollItemCollisonEnded(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) override;
    void onEnter() override;
    void onExit() override;

private:
    bool hasSmallFrame() const override { return false; }
    bool addToStage(HXSprite* copy) override;
    void onTap(HXTouchEvent* event) override;
    // That notification is about the categories.
    void onSelectScrollItemNotification(Object*) override {}

    bool canBeTakenOff() const { return itemType_ != MakeItemType::Dress && itemType_ != MakeItemType::Hair; }
    void setWorn(bool worn);
    void armIcon(bool clickable);

    int giftHome() const;
    std::string unveiledKey() const;
    void initGaveCloth();
    void showIcon(const std::string& file, float scale);
    void onClickLockedGaveCloth(HXTouchEvent* event);
    void unveilOnceInView();
    void playUnveilEffect(const std::string& sound, const std::string& particles);

    MakeItemType itemType_ = MakeItemType::Acc;
    std::string scrollItemKey_;
    std::string itemFilePath_;
    bool worn_ = false;
    bool playLightAni_ = false;
};

} // namespace kovra
