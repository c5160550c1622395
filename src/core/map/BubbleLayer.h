// The thought bubble over a home, which shows what is played there. It takes the place of a sprite of the
// map, wobbles, and answers taps only while it is shown.
#pragma once

#include "engine/render/Pictures.h"
#include "framework/nodes/HXLayer.h"

namespace kovra {

class HXSprite;

enum class BubbleState { Shown, Hidden };

class BubbleLayer : public HXLayer {
public:
    // The notifications between which shown bubbles keep out of a snapshot.
    static constexpr char snapshotBegins[] = "P017SnapBefore";
    static constexpr char snapshotClosed[] = "P017SnapClosed";

    // The picture is the bubble's child. With more than one it goes through its files "_1", "_2" and so on.
    BubbleLayer(HXSprite* bubble, HXSprite* picture, int spriteMax, std::function<void()> onTap);

    void onEnter() override;
    void onExit() override;
    void show();
    void hide();
    // The files that its picture goes through.
    Pictures pictures() const;
    BubbleState getBubblestate() const { return bubbleState_; }
    void setBubblestate(BubbleState state) { bubbleState_ = state; }
    int getSpriteMax() const { return spriteMax_; }
    void setSpriteMax(int count) { spriteMax_ = count; }
    int getNowSpriteIndex() const { return nowSpriteIndex_; }
    void setNowSpriteIndex(int index) { nowSpriteIndex_ = index; }

private:
    void takePlaceOf(HXSprite* bubble);
    void fade(float seconds, int opacity);

    Ref<HXSprite> bubbleSprite_;
    Ref<HXSprite> bubblePicture_;
    BubbleState bubbleState_ = BubbleState::Hidden;
    int nowSpriteIndex_ = 0;
    int spriteMax_;
};

} // namespace kovra
