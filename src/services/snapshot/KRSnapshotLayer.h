// The preview of a snapshot: the framed picture over the whole window, a close button and a row of buttons
// under it, after a camera flash if asked. A scene builds it once and shows it for every photo.
#pragma once

#include "engine/render/Pictures.h"
#include "framework/nodes/HXLayer.h"
#include "services/toolbar/ButtonTag.h"

namespace kovra {

class HXButton;
class Sprite;
class Texture;

class KRSnapshotLayer : public HXLayer {
public:
    static KRSnapshotLayer* create(HXTouchCallback onClick);
    // Those that it shows besides the buttons and the photo, for the scene that takes photos to hold.
    static Pictures pictures();
    bool init(HXTouchCallback onClick);

    // The close tag makes the close button; any other button joins the row. The separator and suffix name
    // the pressed picture. Null when the picture is missing.
    HXButton* addButton(const std::string& picture, int tag, float scale = 1, float x = 0, float y = 0,
                        const std::string& separator = {}, const std::string& suffix = {},
                        int touchPriority = 0);

    // An empty rectangle captures the whole window.
    void snapShow(Node* node, const Rect& rect, bool flash, bool devicePixels);
    void snapShow(Node* node, bool flash, bool devicePixels) { snapShow(node, {}, flash, devicePixels); }
    void snapShow(const std::string& pictureFile, bool flash);
    // False, with nothing shown, without a texture.
    bool show(Texture* texture, bool flash);
    // With `notify` the click callback hears of it as of a tap on the close button.
    void hide(bool notify);

    void setOnButtonClick(HXTouchCallback callback) { onClick_ = std::move(callback); }
    Sprite* getSnapshotSprite() const { return picture_; }
    void setScaleToWidth(float scale) { scaleToWidth_ = scale; }
    void setScaleToHeight(float scale) { scaleToHeight_ = scale; }

    void onEnter() override;

private:
    void onButtonClick(Node* button, HXTouchEvent* event);
    void layOutLandscape();
    void layOutPortrait();
    void layOutRow();
    void fitWindow();
    void playCameraEffect();
    void setControlVisibleEnabled(bool on);

    HXTouchCallback onClick_;
    Sprite* frame_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* flash_ = nullptr;
    HXButton* closeButton_ = nullptr;
    std::vector<HXButton*> row_;
    float scaleToWidth_ = 1;
    float scaleToHeight_ = 1;
    bool firstEnter_ = true;
};

} // namespace kovra
