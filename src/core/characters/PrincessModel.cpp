/*
 * Dresses the heroine by changing the textures in the slots of her skeleton. The methods for a
 * changed part turn a key into slot pictures and pass them to wear, and the cleanup methods end in
 * takeOff; both learn from a PartKind under which name the choice is stored. Hair is a skin
 * instead, and changing it puts the other stored parts on again, so restoring the hair restores
 * the whole outfit. Events in the animations swap glove pictures by the stored glove, and the
 * painted face is drawn into a texture that goes into a slot as well.
 */
#include "core/characters/PrincessModel.h"

#include "core/app/Common.h"
#include "core/scene/Surfaces.h"
#include "core/state/GameManager.h"
#include "engine/files/Numbers.h"
#include "engine/render/RenderTexture.h"
#include "framework/nodes/HXSprite.h"
#include "framework/utils/HXUtils.h"
#include "tables/OutfitTemplates.h"
#include "tables/ScrollItemTemplate.h"

namespace kovra {

// What wear and takeOff must know of a part: the name its key is stored under, the voice that
// greets it, and the reactions of which one is picked at random.
struct PrincessModel::PartKind {
    const char* name;
    const char* voice;
    Names reactions;

    std::string stored() const { return GameManager::getMakeUpItemKeyFromName(name); }

    static const PartKind accessory, cappa, crown, dress, glove, hair;
};

const PrincessModel::PartKind PrincessModel::PartKind::accessory{
    "acc", "Common:0067", {"aniLookup", "aniCoversmile", "aniLookdown2"}};
const PrincessModel::PartKind PrincessModel::PartKind::cappa{
    "cappa", "Common:0066", {"aniWow", "aniWave", "aniCoversmile", "aniSmile"}};
const PrincessModel::PartKind PrincessModel::PartKind::crown{
    "crown", "Common:0066", {"aniLookup", "aniCoversmile"}};
const PrincessModel::PartKind PrincessModel::PartKind::dress{
    "dress", "Common:0066", {"aniSmile", "aniCoversmile", "aniNod", "aniShoke"}};
const PrincessModel::PartKind PrincessModel::PartKind::glove{
    "glove", "Common:0066", {"aniWave", "aniLookdown", "aniCoversmile"}};
const PrincessModel::PartKind PrincessModel::PartKind::hair{
    "hair", "Common:0066", {"aniHappy", "aniSmile", "aniCoversmile"}};

namespace {

constexpr char firstDress[] = "P001_dress_001";
constexpr char hairPrefix[] = "P001_hair_";
constexpr char glovePrefix[] = "P001_glove_";
constexpr char makeupSoundTimer[] = "makeupSound";
constexpr int sparkleZ = 2000;
constexpr int faceStickersZ = 100;
constexpr int faceWidth = 431;
constexpr int faceHeight = 494;

// None for a key without a row.
template <class Row>
std::vector<SlotPicture> picturesOf(const std::string& key) {
    const Row* row = key.empty() ? nullptr : ConfigDataTemplate<Row>::find(key);
    return row ? row->pictures() : std::vector<SlotPicture>();
}

// The prefix keeps out rows of other menus: P001_dress_001 is no accessory, even though its key
// may have a row.
const ScrollItemTemplate* menuRow(const std::string& key, const std::string& prefix) {
    return key.starts_with(prefix) ? ConfigDataTemplate<ScrollItemTemplate>::find(key) : nullptr;
}

// substr throws when it starts past the end, so the start is held within the text. The prefix is
// only skipped, not compared: "glove" and "glove11" leave "11".
int numberAfter(const std::string& prefix, const std::string& text) {
    return parseInt(text.substr(std::min(prefix.size(), text.size())));
}

std::string gloveSlot(int number) {
    return HXUtils::stringAddInt("glove", number, 3);
}

} // namespace

PrincessModel::PrincessModel(int modelNo, bool playIdle) : ModelBase(modelNo, playIdle) {
    setplaySound(false);
}

bool PrincessModel::init() {
    HXUtils::randomize();
    if (!ModelBase::init()) return false;
    setPlayNameWithChannel1(idleAnimation);
    // Dresses the skeleton, so ModelBase::init must have succeeded before this.
    restoreSavedStatus();
    getSkeleton()->setEventListener(
        [this](int track, const SkeletonEvent& event) { onSkeletonHandEvent(track, event, getSkeleton()); });
    return true;
}

void PrincessModel::onEnterTransitionFinished() {
    ModelBase::onEnterTransitionFinished();
    playPrincessIdleAni();
}

// Without effect only the slot textures change, which is how a stored outfit is put on without
// storing it again. With effect the order is voice, storing, then animation and sparkle.
void PrincessModel::wear(const PartKind& kind, const std::string& key,
                         const std::vector<SlotPicture>& pictures, bool withEffect) {
    for (const auto& [slot, file] : pictures) getSkeleton()->setSlotTexture(slot, file);
    if (withEffect) {
        Common::sound.play(kind.voice);
        GameManager::setMakeUpItemKey(kind.name, key);
    }
    playMakeUpEndAniAndParticle(withEffect, playRandomAnimal(kind.reactions));
}

void PrincessModel::onAccessoryChanged(const std::string& key, bool withEffect) {
    if (const auto* row = menuRow(key, "P001_acc_"))
        wear(PartKind::accessory, key, {{"acc", row->itemFile}}, withEffect);
}

void PrincessModel::onCappaChanged(const std::string& key, bool withEffect) {
    const auto pictures = picturesOf<CappaTemplate>(key);
    if (!pictures.empty()) wear(PartKind::cappa, key, pictures, withEffect);
}

void PrincessModel::onCrownChanged(const std::string& key, bool withEffect) {
    const auto pictures = picturesOf<CrownTemplate>(key);
    if (!pictures.empty()) wear(PartKind::crown, key, pictures, withEffect);
}

// A key without pictures leaves the present gloves and the stored key alone; taking gloves off is
// the work of cleanupGlove.
void PrincessModel::onGloveChanged(const std::string& key, bool withEffect) {
    const auto pictures = picturesOf<GloveTemplate>(key);
    if (!pictures.empty()) wear(PartKind::glove, key, pictures, withEffect);
}

void PrincessModel::onDressChanged(const std::string& key, bool withEffect) {
    // A key without pictures turns into the first dress, and with effect it is that dress which is
    // stored, not the key passed in.
    const std::string dress = picturesOf<ClothTemplate>(key).empty() ? firstDress : key;
    wear(PartKind::dress, dress, picturesOf<ClothTemplate>(dress), withEffect);
}

void PrincessModel::onHairChanged(const std::string& key, bool withEffect) {
    // A key with the wrong prefix or without a row means style 1. The key to be stored is built
    // again from this number, so an unknown key is never stored as such.
    const int style = menuRow(key, hairPrefix) ? numberAfter(hairPrefix, key) : 1;
    // The slot pictures go with the skin, so the other parts are put on again.
    getSkeleton()->clearSkin();
    getSkeleton()->setToSetupPose();
    restoreSavedMakeItem();
    getSkeleton()->setSkin(HXUtils::stringAddInt("hair", style, 3));
    // The skin has already brought the hair, so there are no pictures to pass; wear is called for
    // the storing, the voice and the delight.
    wear(PartKind::hair, HXUtils::stringAddInt(hairPrefix, style, 3), {}, withEffect);
}

// A slot is emptied by giving it the placeholder picture. Storing an empty key keeps the part from
// coming back at the next restore.
void PrincessModel::takeOff(const PartKind& kind, const std::vector<SlotPicture>& pictures) {
    for (const SlotPicture& picture : pictures)
        getSkeleton()->setSlotTexture(picture.slot, HXSprite::placeholderFile);
    GameManager::setMakeUpItemKey(kind.name, "");
}

void PrincessModel::cleanupAccessory(const std::string&) {
    takeOff(PartKind::accessory, {{"acc"}});
}

// The key tells which slots to empty. One without a row empties none, but the part is still stored
// as taken off.
void PrincessModel::cleanupCappa(const std::string& key) {
    takeOff(PartKind::cappa, picturesOf<CappaTemplate>(key));
}

// Both crown slots are emptied whatever the key, so it isn't needed.
void PrincessModel::cleanupCrown(const std::string&) {
    takeOff(PartKind::crown, {{"crown"}, {"crown001"}});
}

void PrincessModel::cleanupGlove(const std::string& key) {
    // Hand events may have put glove pictures into slots 7 to 13, which are emptied here whatever
    // the glove's row lists.
    cleanupChangeGloveSlot(getSkeleton());
    takeOff(PartKind::glove, picturesOf<GloveTemplate>(key));
}

void PrincessModel::restoreSavedMakeItem() {
    onAccessoryChanged(PartKind::accessory.stored(), false);
    onCappaChanged(PartKind::cappa.stored(), false);
    onCrownChanged(PartKind::crown.stored(), false);
    onDressChanged(PartKind::dress.stored(), false);
    onGloveChanged(PartKind::glove.stored(), false);
}

void PrincessModel::restoreSavedStatus() {
    // onHairChanged calls restoreSavedMakeItem itself, so this one call puts on everything.
    onHairChanged(PartKind::hair.stored(), false);
}

void PrincessModel::playMakeUpEndAniAndParticle(bool withEffect, const std::string& animation) {
    if (!withEffect) return;
    playAnimation(animation, false, mainTrack);
    playMakeupParticle("particles/change02.plist", 1);
}

void PrincessModel::playMakeupParticle(const std::string& file, int height) {
    // Shares of her height measured up from her feet: for a body at y 100 that is 600 high, height
    // 1 gives 100 + 600 * 0.75 = 550.
    constexpr float shares[] = {0.85f, 0.75f, 0.6f};
    const Rect body = getSkeleton()->getContentRectInWorld();
    const bool known = height >= 0 && height < std::ssize(shares);
    const Vec2 spot = known ? Vec2(body.center().x, body.y + body.height * shares[height]) : Vec2();
    // The spot is in world coordinates, but the particles become a child of the skeleton, so it is
    // turned into the skeleton's own.
    HXUtils::playParticle(file, getSkeleton(), sparkleZ, true, false,
                          getSkeleton()->toNode(spot) - Vec2(0, 180));
}

void PrincessModel::onSkeletonHandEvent(int track, const SkeletonEvent& event,
                                        HXSkeletonAnimation* skeleton) {
    if (reportFood(event)) return;
    // Only these two events with a text such as glove011 concern the gloves; the number in the
    // text says which hand is shown.
    if ((event.name != "handy" && event.name != "handz") || !event.stringValue || event.stringValue->empty())
        return;
    const std::string key = PartKind::glove.stored();
    const auto pictures = picturesOf<GloveTemplate>(key);
    // With no glove stored the slots are left as they are.
    if (pictures.empty()) return;

    const int hand = numberAfter("glove", *event.stringValue);
    const auto show = [&](int slot) {
        skeleton->setSlotTexture(gloveSlot(slot),
                                 getGloveFileNameFromSlotIndex(numberAfter(glovePrefix, key), slot));
    };
    // Empties what an earlier event may have left: slot 3 each time, slot 4 for hands 11 and 12,
    // and 7 to 13 except for hand 13, which is added to what is showing.
    skeleton->setSlotTexture(gloveSlot(3), HXSprite::placeholderFile);
    if (hand == 11 || hand == 12) skeleton->setSlotTexture(gloveSlot(4), HXSprite::placeholderFile);
    if (hand != 13) cleanupChangeGloveSlot(skeleton);

    const std::string animation = skeleton->getPlayingAnimationName(track);
    // Matches names such as aniChops01hand. During these, hand 4 leaves slot 4 untouched.
    const bool holdsChopsticks = animation.starts_with("aniChops0") && animation.ends_with("hand");
    if (hand == 11) {
        // Hand 11 is made of two slots, 9 and 11, while other hands handled by show take the slot
        // of their own number.
        show(9);
        show(11);
    } else if (hand == 12) {
        // Hand 12 puts the glove's own third and fourth pictures back into slots 3 and 4, so a
        // glove row must have at least four.
        skeleton->setSlotTexture(gloveSlot(3), pictures[2].file);
        skeleton->setSlotTexture(gloveSlot(4), pictures[3].file);
    } else if (hand != 4 || !holdsChopsticks) {
        show(hand);
    }
}

std::string PrincessModel::getGloveFileNameFromSlotIndex(int cloth, int slot) {
    const std::string file =
        fmt::format("game/03_minigame/p001/clothes/{0}/cloth{1:03}_{0}.png", gloveSlot(slot), cloth);
    // A glove needs no picture for each slot: where the file is missing, the placeholder leaves
    // the slot empty.
    return HXUtils::fileExists(file) ? file : HXSprite::placeholderFile;
}

void PrincessModel::cleanupChangeGloveSlot(HXSkeletonAnimation* skeleton) {
    for (int slot = 7; slot <= 13; ++slot)
        skeleton->setSlotTexture(gloveSlot(slot), HXSprite::placeholderFile);
}

void PrincessModel::initMakeFaceRender(Node* painting, Node* stickerLayer) {
    HXLayer* stickers = copyStickersOntoFace(stickerLayer);
    // Kept in a member, because the slot goes on showing the texture after this method has
    // returned.
    makeFaceTexture_ = RenderTexture::create(faceWidth, faceHeight);
    if (!makeFaceTexture_) return;
    makeFaceTexture_->beginWithClear();
    // The painting is drawn before the stickers, so that they lie on top of it.
    if (painting) visitNodeWithMakeFace(painting);
    visitNodeWithMakeFace(stickers);
    makeFaceTexture_->end();
    // In spite of its name, this slot lies over her face.
    getSkeleton()->setSlotTexture("dress", makeFaceTexture_->texture());
}

HXLayer* PrincessModel::copyStickersOntoFace(Node* stickerLayer) {
    Vec2 anchor, place;
    Size face(faceWidth, faceHeight);
    float turn = 0;
    getSkeleton()->getSlotInfo("layer", anchor, place, face, turn);
    HXLayer* stickers = HXLayer::create();
    stickers->setContentSize(face);
    stickers->setIgnoresAnchorForPosition(false);
    // A slot shows a render texture upside down.
    stickers->setScaleY(-1);
    // Hidden on the screen, as the layer serves only to be drawn into the texture.
    stickers->setVisible(false);
    addChild(stickers, faceStickersZ);
    // The empty layer is returned instead of null, so the caller can draw it without a check.
    if (!stickerLayer) return stickers;

    // Brings the stickers from the size of their layer to that of the face: for a face of 431 by
    // 494 and a layer of 862 by 988 the factor is 0.5, and a sticker at (200, 100) goes to (100,
    // 50).
    const Vec2 factor = face.toVec() / stickerLayer->contentSize().toVec();
    for (Node* sticker : stickerLayer->children()) {
        HXBase* base = convertToHXBase(sticker);
        if (!base) continue;
        // This acts on the sticker itself and not just on the copy, so the original can't be
        // tapped or moved from here on.
        base->setClickAble(false);
        base->setMoveAble(false);
        HXBase* clone = base->clone();
        if (!clone) continue;
        Node* copy = clone->nodeInstance();
        copy->setPosition(sticker->position() * factor);
        copy->setScale(factor.x, factor.y);
        // Keeping the z keeps the stickers overlapping as they did in their own layer.
        stickers->addChild(copy, sticker->z());
    }
    return stickers;
}

void PrincessModel::visitNodeWithMakeFace(Node* node) {
    // The divisions are between whole numbers, so the middle comes out as (215, 247).
    visitNode(makeFaceTexture_, node, Vec2(faceWidth / 2, faceHeight / 2));
}

void PrincessModel::playMakeupSound(const std::string& id, float seconds) {
    if (isScheduled(makeupSoundTimer)) return;
    playSoundWithPlayAni(id);
    // The timer does nothing when it fires; that it is scheduled is what silences further calls.
    // With 3 seconds, a call after 2 is dropped, not played later.
    scheduleOnce(makeupSoundTimer, seconds, {});
}

} // namespace kovra
