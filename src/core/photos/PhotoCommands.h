// The commands that carry a home's result into the group photo. Make one with `make<GameHealthCommand>()`,
// fill it in and queue it. In any other scene they show nothing.
#pragma once

#include "core/state/StarCommands.h"
#include "engine/scene/Node.h"

namespace kovra {

class PhotoStage;

// Where the photo is taken and who is the host there.
class PhotoSetting {
public:
    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string backdrop) { fileName_ = std::move(backdrop); }
    // A position in the photo's list of characters.
    int getHostNo() const { return hostNo_; }
    void setHostNo(int listPosition) { hostNo_ = listPosition; }

protected:
    explicit PhotoSetting(int hostNo) : hostNo_(hostNo) {}
    void arrange(PhotoStage& stage, bool hostIsMan) const;

private:
    std::string fileName_;
    int hostNo_;
};

// From the doctor: the stars and the patient. It ends the chain.
class GameHealthCommand : public GameStarCommand, public PhotoSetting {
public:
    GameHealthCommand() : PhotoSetting(2) {}

    void execute(PBase* scene) override;
    int getHealthModelNo() const { return healthModelNo_; }
    void setHealthModelNo(int modelNo) { healthModelNo_ = modelNo; }

private:
    int healthModelNo_ = 1;
};

// From the face painting, which sets the paint and the stickers, and the crown game, which adds the pet.
class GameMakeFaceCommand : public GameCommand, public PhotoSetting {
public:
    GameMakeFaceCommand() : PhotoSetting(3) {}

    void execute(PBase* scene) override;
    void setFaceRenderTexture(Node* painting) { faceRenderTexture_ = painting; }
    void setFaceLayer(Node* stickers) { faceLayer_ = stickers; }
    Node* getCrownNode() const { return crownNode_; }
    void setCrownNode(Node* crown) { crownNode_ = crown; }
    int getPetModelNo() const { return petModelNo_; }
    void setPetModelNo(int modelNo) { petModelNo_ = modelNo; }

private:
    Ref<Node> faceRenderTexture_;
    Ref<Node> faceLayer_;
    Ref<Node> crownNode_;
    int petModelNo_ = -1;
};

// From the salon: the heroine with her new hair takes the place of the usual one.
class GameMakeHairToPhotoCommand : public GameCommand, public PhotoSetting {
public:
    GameMakeHairToPhotoCommand() : PhotoSetting(1) {}

    void execute(PBase* scene) override;
    int getSkinIndex() const { return skinIndex_; }
    void setSkinIndex(int style) { skinIndex_ = style; }
    int getLightsIndex() const { return lightsIndex_; }
    void setLightsIndex(int lights) { lightsIndex_ = lights; }
    int getTinIndex() const { return tinIndex_; }
    void setTinIndex(int tin) { tinIndex_ = tin; }

private:
    void replaceHeroine(PhotoStage& stage, const Node& layout) const;

    int skinIndex_ = 1;
    int lightsIndex_ = 0;
    int tinIndex_ = -1;
};

} // namespace kovra
