// Sushi: the child lays nori on a bamboo mat, spreads rice, adds three fillings, rolls the mat up and open,
// cuts the roll, and plates and decorates its six pieces. Each stage makes the next one's things usable.
#pragma once

#include "games/homes4to6/plating/PlatingScene.h"

#include <array>

namespace kovra {

class ClippingNode;
class HXSkeletonAnimation;

class P010 : public PlatingScene {
public:
    static void asyncLoadSceneResource();
    P010();

    GameNumber getGameNumber() const override { return GameNumber::Sushi; }
    bool init() override;
    void onEnterTransitionFinished() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void hideNextButton() override;
    Pictures scenePictures() const override;

private:
    static constexpr char rolledMatSkeleton[] = "game/skeleton/p010/sushi/sushi";
    static constexpr char fillingMenu[] = "P010_Peicai_";
    static constexpr int fillingCount = 6;
    // Named for `picture`: what the spoon carries, lays with each dab, and leaves as a sheet.
    static constexpr char riceBallPicture[] = "riceBall";
    static constexpr char riceDabPicture[] = "ricePaste";
    static constexpr char riceSheetPicture[] = "ricepiece";
    static constexpr char cutPiecePicture[] = "cutSushi";
    static constexpr int rowCount = 3;
    static constexpr int pieceCount = 6;

    // A pair of arrows and the four swipes that follow them.
    struct Swipes {
        std::array<Weak<HXSprite>, 2> arrows = {};
        float direction = 1;
        int made = 0;
    };

    // Set-up and scenery (P010.cpp).
    static std::string picture(const std::string& name);
    // A filling of the menu, from 1, as a cut piece shows it.
    static std::string cutFillingPicture(int filling);
    bool fetchNodes();
    bool initScrollMenu();
    void initBgAni();
    void initBg2Ani();
    void changeScenery();
    // The hand comes and goes while the rice bowl stands, so a play must leave the other nodes alone.
    void playTimeline(const std::string& name, std::function<void()> atEnd = {});
    std::vector<HXSprite*> guides() const;
    // Also for after a snapshot.
    static void showGuide(HXSprite* guide, bool visible);

    // Nori and rice (P010Rice.cpp).
    bool initWoodSpoon();
    void offerNori();
    void onNoriTouchEnded();
    void layNori();
    void scheduleNoriFingerTips();
    void showFingerOnNori();
    void offerSpoon();
    bool onWoodspoonTouchAble();
    bool onWoodspoonWillMoveTo(HXTouchEvent* event);
    void onWoodspoonTouchEnded();
    bool farEnough(const HXSprite* spoon) const;
    void finishRice();
    void restSpoon();
    void scheduleWoodspoonTips();
    void showWoodspoonTips();

    // Fillings (P010Fillings.cpp).
    void bindFillingMenu();
    // Null once all rows are full.
    HXSprite* fillingMarker() const;
    void hideFillingMarkers();
    void chooseFilling(const MenuChoice& filling);
    void putPeicaiToSushi(int row, const std::string& file);

    // Rolling (P010Rolling.cpp).
    bool initSushiSkeleton();
    bool initClipper();
    void initRollTouchArea();
    void beginRolling();
    bool onRollTouchAreaWillMoveTo(HXTouchEvent* event);
    void takeSwipe(Swipes& swipes, const std::string& animation, HXTouchEvent* event);
    void awaitSwipe(const Swipes& swipes);
    void pauseRollingAfter(float seconds, const Swipes& swipes);
    void finishRollingUp();
    void finishOpening();

    // Cutting (P010Cutting.cpp).
    bool initKnife();
    bool isRollCut() const { return cuts_ == pieceCount - 1; }
    bool onKnifeTouchAble();
    bool onKnifeWillMoveTo(HXTouchEvent* event);
    void onKnifeTouchEnded();
    void cutPiece();
    void finishCutting();

    // The pieces and their decorations (P010Pieces.cpp).
    void initSushiRoll();
    bool onSushiTouchAble(HXSprite* piece);
    void onSushiTouchEnded(HXSprite* piece);
    void placePiece();
    void finishPlacing();
    void scheduleSushiTips();
    void showSushiTips();
    void bindDecorationMenu();
    HXSprite* placedPieceUnder(const HXSprite* dragged) const;
    void putDecoToSushi(HXSprite* piece, int itemIndex, HXSprite* deco);
    void beginChopstickStage() override;

    Weak<HXSprite> background_;
    Weak<HXSprite> mat_;
    Weak<HXSprite> noriIcon_;
    Weak<HXSprite> nori_;
    Weak<HXSprite> noriTray_;
    bool noriPlaced_ = false;

    Weak<HXSprite> riceBowl_;
    Weak<HXLayer> riceArea_;
    Weak<HXSprite> spoonInHand_;
    Weak<HXSprite> spoon_;
    Weak<HXLayer> scoopPoint_;
    Weak<HXSprite> riceBall_;
    Weak<HXSprite> riceSheet_;
    // Where the spoon was for each dab, in its parent's space.
    std::vector<Vec2> dabs_;
    bool spoonAtRest_ = false;
    bool spoonTouched_ = false;

    Weak<ScrollLayer> fillingMenu_;
    std::array<Weak<HXSprite>, rowCount> fillingMarkers_;
    // The number of each row's filling, from 1.
    std::vector<int> fillings_;

    Weak<HXLayer> rollArea_;
    Weak<HXSkeletonAnimation> rolledMat_;
    Weak<ClippingNode> clipper_;
    Swipes up_;
    Swipes down_{.direction = -1};
    bool rollLocked_ = false;

    Weak<HXSprite> knife_;
    Weak<HXSprite> knifeShadow_;
    Weak<HXSprite> cutGuide_;
    Weak<HXLayer> roll_;
    int cuts_ = 0;
    bool knifeArmed_ = false;

    // The undecorated ones come first.
    std::vector<Weak<HXSprite>> placedPieces_;
    int undecorated_ = pieceCount;
    bool pieceHeld_ = false;
};

} // namespace kovra
