// One frame of the photo wall. It is a dotted outline that shows only while it is empty and a print is being
// held; once it has a photo, a tap opens the viewer. A photo that cannot be read counts as none.
#pragma once

#include "engine/render/Pictures.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

class DottedSprite : public HXSprite {
public:
    static constexpr float printScale = 0.175f;
    // The notifications that a print has been picked up and put down.
    static constexpr char printHeld[] = "touchAblephotos";
    static constexpr char printReleased[] = "touchEndedphotos";

    static DottedSprite* create(const std::string& file, int slot);
    // Those of the viewer that a tap on a frame with a photo opens.
    static Pictures pictures();

    int getItemIndex() const { return itemIndex_; }
    void setItemIndex(int slot) { itemIndex_ = slot; }
    bool getHavingPhoto() const { return havingPhotos_ != nullptr; }
    // Hangs up the stored photo. The frame must be a child of the wall's layout by then.
    void autoAddPhotosInto();
    // Sends the print that hung here flying, and pins the new one.
    void removeLastPhotos(HXSprite* newPrint);

    void onEnter() override;
    void onExit() override;

private:
    void resetIndexDotted();
    void onClickDottedSprite();
    void onPhotosTouchAbleSelector();
    void onPhotosTouchEndedSelector();

    int itemIndex_ = 0;
    Weak<HXSprite> havingPhotos_;
};

} // namespace kovra
