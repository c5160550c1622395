// The snapshot preview as a modal dialog drawn in a layout. The layout has the layers "mainLayer" and
// "pic", the sprites "bg" and "close", any buttons whose names begin with "button", and the timeline
// ranges "aniFlash", "aniShow" and "aniClose".
#pragma once

#include "services/dialog/KRModalDialog.h"

namespace kovra {

class HXLayerJson;
class HXSprite;
class Texture;

class KRSnapshotLayerJson : public KRModalDialog {
public:
    // A null parent is the running scene. Null when the layout or the picture is missing.
    static KRSnapshotLayerJson* snapShow(const std::string& layoutFile, Texture* texture,
                                         Node* parent = nullptr, int z = 0);
    static KRSnapshotLayerJson* snapShow(const std::string& layoutFile, const std::string& pictureFile);
    bool init(const std::string& layoutFile, Texture* texture);

    // Also hears of the closing, as of a tap on "close".
    void setOnButtonClick(HXTouchCallback callback);
    void setButtonLabelString(const std::string& labelName, const std::string& text);
    HXLayerJson* getLayerJson() const { return layout_; }
    HXSprite* getPictureSprite() const { return picture_; }

protected:
    // The layout's timeline decides when the mask comes and when the dialog goes.
    void doShowMaskLayer() override {}
    void doCloseHide() override {}
    void doShowAnimation(Animation) override;
    void doHideMaskLayer() override;
    void doCloseAnimation(Animation) override;
    void doEventClosed() override;

private:
    std::vector<Node*> buttons() const;
    void matchPictureAspect(Node* mainLayer, Size holder);
    void fitWindow(Node* mainLayer);
    void play(const std::string& range, std::function<void()> then);

    HXLayerJson* layout_ = nullptr;
    HXSprite* picture_ = nullptr;
    HXTouchCallback onButtonClick_;
};

} // namespace kovra
