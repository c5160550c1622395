// The group photo that ends homes 2, 4 and 6. The queued commands dress the heroine and bring her host and
// her pet; the player invites more friends from a panel of portraits, arranges them and takes the picture.
#pragma once

#include "core/characters/GuestModel.h"
#include "core/characters/PrincessModel.h"
#include "core/photos/PhotoStage.h"
#include "core/scene/PBase.h"

namespace kovra {

class HXScrollLayer;

class P013_Photo : public PBase, public PhotoStage {
public:
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::GroupPhoto; }
    bool init() override;
    bool initSceneJson(const std::string& file) override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    // The entries' chosen faces.
    Pictures scenePictures() const override;

    void onClickNextButton() override;
    void onClickPhotoButton() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    // Who is in the photo (GroupPhotoCast.cpp).
    PrincessModel* getPrincessModel() const override { return princessModel_; }
    void setPrincessModel(PrincessModel* model) override;
    void initHostPeople(int listPosition, bool man) override;
    void initAnimalWithCrown(int petNumber, Node* crown) override;
    void setBackdrop(const std::string& file) override;

private:
    enum class PanelState { Showing = 1, Shown, Hiding, Hidden };

    void sparkleAt(const Touch& touch);

    // GroupPhotoCast.cpp
    bool initHeroine();
    bool initCharas();
    Rect dragArea(Vec2 originInWorld, Size margin) const;
    GuestModel* characterAt(int listPosition) const;
    bool isPlaced(const ModelBase* model) const;
    // Also true for a person who is not there but finds the photo full.
    bool checkModelIsExisitInScene(int listPosition) const;
    void putGuestModelIntoScene(GuestModel* model);
    void earseGuestModelFromScene(GuestModel* model);
    void bringToFront(Node* model);
    void toggleCharacter(int listPosition);
    float findEmptyMostPointFromStayModel(Vec2 point) const;
    void playVoiceOfSomeone() const;

    // The panel of portraits (GroupPhotoPanel.cpp).
    bool initCharaOfBottomPanel();
    void playFirstIntoSceneScrollAni();
    bool onCharaScrollItemTouchAble(HXSprite* entry, HXTouchEvent* event);
    bool onCharaScrollItemWillMoveTo(HXSprite* entry, HXTouchEvent* event);
    void onCharaScrollItemTouchEnded(HXSprite* entry, HXTouchEvent* event);
    void onClickScrollItem(int listPosition);
    void beginModelDrag(HXSprite* entry, GuestModel* model);
    void endModelDrag(HXSprite* entry, GuestModel* model);
    void resetScrollItemSelect();
    void playSelectModelAniAndResetScrollItem(GuestModel* model);
    Vec2 panelPosition(float fromRightEdge) const;
    void onClickOffSprite();
    // Only when hidden, or only when shown; the slide begins after the wait.
    void show(float wait);
    void hide(float wait);

    Weak<HXSprite> characterPanel_;
    std::vector<Ref<GuestModel>> characters_;
    Weak<HXSprite> switchSprite_;
    PanelState panelState_ = PanelState::Shown;
    Weak<HXScrollLayer> characterList_;
    std::vector<Ref<GuestModel>> placedModels_;
    int zOrderCounter_ = 350;
    Weak<GuestModel> draggedModel_;
    Weak<PrincessModel> princessModel_;
    bool firstPhotoVisit_ = false;
};

} // namespace kovra
