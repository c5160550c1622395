// The heroine as the salon shows her. She begins with a skeleton whose hair gets wet and tangled, and changes
// to one whose skin is the hair style and whose set of animations is the colour of the highlights.
#pragma once

#include "core/characters/PrincessModel.h"

namespace kovra {

class PrincessHairModel : public PrincessModel {
public:
    // Less ".json" and ".atlas".
    static constexpr char styledSkeleton[] = "game/skeleton/kovra01/princess01";

    static PrincessHairModel* create() { return createModel<PrincessHairModel>(SalonHeroine, true); }
    using PrincessModel::PrincessModel;
    bool init() override;

    // Washing.
    void playShowWater() { fadeWater(true); }
    void playHideWater() { fadeWater(false); }
    void playFlyHairAni();
    void playCleanConfuseHairAni();

    // Styling, which begins with the change of skeleton. Highlights are 1 to 3, and tins 1 to 4 or -1.
    void replaceSkeletonIntoHairSkeleton();
    void setPrincessSkin(int style, bool withEffect);
    void setPrinceHairLights(int lights, bool withEffect);
    void addParticleIntoModelHair(int tin);
    // All of these at once.
    void showHaiSkeletonVisible(int style, int lights, int tin);
    int getSkinIndex() const { return skinIndex_; }
    void setSkinIndex(int style) { skinIndex_ = style; }
    int getLightsIndex() const { return lightsIndex_; }
    void setLightsIndex(int lights) { lightsIndex_ = lights; }
    int getTinIndex() const { return tinIndex_; }
    void setTinIndex(int tin) { tinIndex_ = tin; }
    // The animations that show the present highlights.
    std::string idleName() const;
    Names reactionNames() const;
    void playHairSkeletonAnimation(const std::string& name, bool loop, int track);

    // The stored outfit without crown and hair; and just a dress.
    void loadHairSkeletonWithPhoto();
    void loadHairSkeletonCloth(const std::string& key) { onDressChanged(key, false); }
    void playChangeHairFaceParticle();
    void playParticleWithUsedTool(const std::string& file);

protected:
    void onCompletedListener(int track, int loopCount) override;
    void onClickSkeleton(Node*, HXTouchEvent*) override { onClickHairSkeleton(); }

private:
    void initWater();
    void fadeWater(bool in);
    void onClickHairSkeleton();
    void react(Names names);

    std::vector<Ref<Node>> waterDrops_;
    std::vector<Weak<Node>> tinParticles_;
    bool styled_ = false;
    int skinIndex_ = 1;
    int lightsIndex_ = 0;
    int tinIndex_ = -1;
};

} // namespace kovra
