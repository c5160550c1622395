/*
 * Builds a blurred still of the scene, places two speakers and a dialogue panel over it, and plays
 * two timed turns before handing control back through a callback. The conversation is a chain of
 * delayed actions on this layer under turnTag, so skipping or going home can cancel whatever part
 * is still to come. Both the natural end and the skip button lead to onEndPlayNpcAni, which runs
 * once, fades the parts out, fires the callback and removes the layer. The table row chosen in
 * init supplies the animations, voices, texts, label names and durations.
 */
#include "core/characters/NpcTalking.h"

#include "core/app/Common.h"
#include "core/characters/GuestModel.h"
#include "core/characters/PrincessModel.h"
#include "core/scene/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/files/UserDefaults.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "engine/text/Label.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/nodes/HXButton.h"
#include "framework/shaders/HXSpriteShaderFilters.h"
#include "framework/utils/HXUtils.h"
#include "tables/ModelTemplate.h"

namespace kovra {

namespace {

constexpr int stillZ = 10;
constexpr int speakerZ = 20;
constexpr int skipZ = 100;
constexpr int textZ = 1000;
constexpr int talkTrack = 2;
constexpr int turnTag = 8988;
constexpr int conversations = 3;
constexpr float longestLine = 1024;

} // namespace

NpcTalking* NpcTalking::create(Node* sceneLayout, GameNumber game) {
    return makeAndInit<NpcTalking>(sceneLayout, game);
}

bool NpcTalking::init(Node* sceneLayout, GameNumber game) {
    if (!HXLayer::init()) return false;
    HXUtils::randomize();
    setContentSize(ModelBase::layerSize);
    setIgnoresAnchorForPosition(false);
    row_ = ConfigDataTemplate<AnimeTemplate>::copyOf(getAnimalKeyFromGameNumber(game));
    if (auto* scene = dynamic_cast<PBase*>(sceneLayout->parent())) scene->setNpcGuest(row_.guestModelNo);

    HXLayer* tapCatcher = HXLayer::create();
    // Shifts the layer by half the difference between design size and window size: with a window
    // 1600 wide, x is 681.5 - 800 = -118.5, which makes up for the part that sticks out at the
    // left.
    tapCatcher->setPosition(contentSize().center() - windowSize().center());
    tapCatcher->noClickMoveEffect()->setClickAble(true);
    addChild(tapCatcher);

    skipButton_ = HXButton::create("game/01_common/skip.png");
    skipButton_->setNormalAniType(HXButton::NormalAniType::Wobble)
        ->setClickAniType(HXButton::ClickAniType::Bounce);
    skipButton_->setOnClick([this] { onClickSkipButton(); });
    skipButton_->setOpacity(0);
    addChild(skipButton_, skipZ);

    firstTurn_ = {PrincessModel::create(false), row_.princessAni, row_.princessSound, row_.princessText,
                  row_.princessLabel,           row_.princessTime};
    secondTurn_ = {GuestModel::create(row_.guestModelNo, false),
                   row_.guestAni,
                   row_.guestSound,
                   row_.guestText,
                   row_.guestLabel,
                   row_.guestTime};
    // The sides are fixed before the swap below, so the heroine stands on the left whoever speaks
    // first. A speaker that could not be created makes init fail here, and later code uses both
    // speakers without a null check.
    if (!addSpeaker(firstTurn_.speaker, -200) || !addSpeaker(secondTurn_.speaker, 200)) return false;
    if (!row_.princessFirst) std::swap(firstTurn_, secondTurn_);

    shaderBlur(sceneLayout);
    return initSpeakFonts();
}

// Steps a stored counter through 1, 2, 3 and back to 1; a stored 0, a negative number or anything
// above 3 also gives 1. Room, and a game that is not the first of its home, use the FacePainting
// rows and share that counter. The key has the form code:2.
std::string NpcTalking::getAnimalKeyFromGameNumber(GameNumber game) {
    std::string code = Common::getGameName(game);
    if (game != firstGameOf(gameInfo(game).home) || game == GameNumber::Room)
        code = Common::getGameName(GameNumber::FacePainting);
    UserDefaults& store = UserDefaults::instance();
    const int last = store.getInt(code + "lastnpcIndex");
    const int next = last >= 0 && last < conversations ? last + 1 : 1;
    store.setInt(code + "lastnpcIndex", next);
    store.flush();
    return fmt::format("{}:{}", code, next);
}

bool NpcTalking::addSpeaker(ModelBase* model, float offsetX) {
    if (!model) return false;
    const auto row = ConfigDataTemplate<ModelTemplate>::copyOf(fmt::format("model{}", model->getModelNo()));
    model->setPosition(contentSize().width / 2 + offsetX, row.talkPosY);
    // Starts invisible; onEnterTransitionFinished fades it in together with the other parts.
    model->getSkeleton()->setOpacity(0);
    model->playAnimation(ModelBase::idleAnimation, true, ModelBase::mainTrack);
    addChild(model, speakerZ);
    return true;
}

void NpcTalking::shaderBlur(Node* sceneLayout) {
    // As wide as the window, so that a wide one has no sharp strips at its sides.
    const Size size(std::ceil(std::max(windowSize().width, contentSize().width)), contentSize().height);
    RenderTexture* sharp = RenderTexture::create(size.width, size.height);
    RenderTexture* blurred = RenderTexture::create(size.width, size.height);
    // Without render targets the talk goes on with no still behind it, which is why blurTexture_
    // and backgroundSprite_ are tested for null at the end.
    if (!sharp || !blurred) return;

    // The live layout is moved to the middle of the texture only for the painting, then put back
    // where the scene had it.
    const Vec2 place = sceneLayout->position();
    sceneLayout->setPosition(size.center());
    sharp->beginWithClear();
    sharp->paint(sceneLayout);
    sharp->end();
    sceneLayout->setPosition(place);

    sharp->setPosition(size.center());
    sharp->sprite()->setShader(HXSpriteShaderBlurQuick::getShader());
    // The uniform holds the size of one texel, such as 1/1600 for a texture 1600 wide, so it must
    // follow the texture's size.
    sharp->sprite()->setUniform("resolution", 1.0f / size.toVec());
    blurred->beginWithClear();
    blurred->paint(sharp);
    blurred->end();
    blurred->settle();

    blurred->setPosition(contentSize().center());
    addChild(blurred, stillZ);
    blurTexture_ = blurred;
    backgroundSprite_ = blurred->sprite();
}

bool NpcTalking::initSpeakFonts() {
    dialogueLayout_ = HXLayerJson::create("game/json/dia.json");
    if (!dialogueLayout_) return false;
    dialogueLayout_->setIgnoresAnchorForPosition(false);
    dialogueLayout_->setAnchor({0.5f, 0.5f});
    dialogueLayout_->setPosition(contentSize().center());
    addChild(dialogueLayout_, textZ);

    for (const std::string name : {"talk_02", "talk"}) {
        Label* label = dialogueLayout_->getSubLabel(name);
        if (!label) return false;
        // Other languages get a system font label in place of the designed one. It takes over the
        // box, alignment, anchor and colour, and keeps the old name so that resetTalk still finds
        // it.
        if (ConfigLanguageSetting::instance()->getCurLanguage() != ConfigLanguageSetting::englishId) {
            Label* local = Label::createWithSystemFont("", "Consolas", 40);
            local->setDimensions(label->dimensions());
            local->setAlignment(label->horizontalAlignment(), label->verticalAlignment());
            local->setAnchor(label->anchor());
            local->setTextColor(label->textColor());
            dialogueLayout_->replaceSubNode(name, local, true);
            label = local;
        }
        if (name == "talk_02") label->setMaxLineWidth(longestLine);
    }
    resetTalk(true);
    return true;
}

// Points currentLabel_ at the label the turn's row names and fills in its text. An unknown name
// leaves it null, and the line is then spoken without text.
void NpcTalking::resetTalk(bool first) {
    const Turn& turn = first ? firstTurn_ : secondTurn_;
    currentLabel_ = dialogueLayout_->getSubLabel(turn.label);
    if (currentLabel_) currentLabel_->setText(turn.text);
}

// The text is swapped only once the old line has faded out. This takes 0.3 seconds and must end
// before the second turn's one second wait, after which the new line fades in.
void NpcTalking::changeTalk() {
    if (currentLabel_) currentLabel_->runAction(sequence(fadeOut(0.3f), call([this] { resetTalk(false); })));
}

void NpcTalking::doEventNpcTalkEndCallBack() {
    if (npcTalkEndCallBack_) npcTalkEndCallBack_();
}

HXButton* NpcTalking::getSkipButton() const {
    return skipButton_;
}

void NpcTalking::setSkipButtonPostition(Vec2 pointInWorld) {
    skipButton_->setPosition(toNode(pointInWorld));
}

void NpcTalking::onEnter() {
    HXLayer::onEnter();
    notifications().observe(this, "gohome", [this](Object*) { stopPlaySoundAndAni(); });
}

void NpcTalking::onExit() {
    notifications().forget(this);
    HXLayer::onExit();
}

// Entries can be null, as when the panel has no "bg" node, so callers test each one.
std::vector<Node*> NpcTalking::fadingParts() const {
    return {firstTurn_.speaker->getSkeleton(), secondTurn_.speaker->getSkeleton(),
            dialogueLayout_->getSubNode("bg"), skipButton_};
}

void NpcTalking::onEnterTransitionFinished() {
    HXLayer::onEnterTransitionFinished();
    const auto appear = [this] {
        for (Node* part : fadingParts()) {
            if (part) part->runAction(fadeIn(0.3f));
        }
    };
    // The parts appear after 0.5 seconds and the first line starts at 1.8. With turns of 3 and 4
    // seconds the talk then ends at 1.8 + 3 + 1 + 4 = 9.8 seconds.
    runAction(sequence(after(0.5f, appear), after(1.3f, [this] { playNpcTalkAndAni(); })), turnTag);
}

void NpcTalking::playNpcTalkAndAni() {
    playTurn(true, 0, [this] {
        playTurn(false, 1, [this] { endPlayAniAndSound(); });
        changeTalk();
    });
}

// Silences the other speaker's mouth at once, waits, speaks, and calls then after the turn's
// seconds, whatever the real length of the voice. The gesture and the looping mouth run on
// separate tracks, so they play together.
void NpcTalking::playTurn(bool first, float wait, std::function<void()> then) {
    const Turn& turn = first ? firstTurn_ : secondTurn_;
    (first ? secondTurn_ : firstTurn_).speaker->getSkeleton()->stopAnimation(talkTrack);
    const auto speak = [this, &turn] {
        // currentLabel_ is read when the line starts, not when the turn is set up; by then
        // changeTalk has moved it to the second turn's label.
        if (currentLabel_) currentLabel_->runAction(fadeIn(0.5f));
        turn.speaker->playAnimation(turn.animation, false, ModelBase::mainTrack);
        turn.speaker->playAnimation("aniTalk", true, talkTrack);
        Common::sound.play(turn.voice);
    };
    runAction(sequence(after(wait, speak), after(turn.seconds, std::move(then))), turnTag);
}

void NpcTalking::endPlayAniAndSound() {
    setEnabled(false, true);
    runAction(after(0.5f, [this] { onEndPlayNpcAni(); }));
}

void NpcTalking::onEndPlayNpcAni() {
    // The closing timer and the skip button can both get here; the second arrival must not start
    // another fade or fire the callback again.
    if (std::exchange(talkEnded_, true)) return;
    if (HXBase* scene = convertToHXBase(parent())) scene->setEnabled(true, true);
    for (const Turn* turn : {&firstTurn_, &secondTurn_}) {
        turn->speaker->getSkeleton()->stopAllAnimation();
        turn->speaker->getSkeleton()->stopUpdates();
    }
    std::vector<Node*> parts = fadingParts();
    parts.insert(parts.end(), {backgroundSprite_.get(), currentLabel_.get()});
    for (Node* part : parts) {
        if (part) part->runAction(sequence(fadeOut(0.5f), hideNode()));
    }
    // The still goes at 1.2 seconds, after its 0.5 second fade and after the hand-over at 1
    // second.
    if (blurTexture_) blurTexture_->runAction(sequence(delay(1.2f), removeSelf()));
    const auto handOver = [this] {
        stopPlaySoundAndAni();
        doEventNpcTalkEndCallBack();
    };
    // Runs without turnTag, because handOver stops everything under that tag and would otherwise
    // cancel the removal that follows it. The callback thus runs while this layer still exists,
    // half a second before it goes.
    runAction(sequence(after(1, handOver), delay(0.5f), removeSelf()));
}

void NpcTalking::onClickSkipButton() {
    if (talkEnded_) return;
    Common::sound.play("Common:button");
    // Cancels the pending turns first, or a later line would still start during the fade-out.
    stopPlaySoundAndAni();
    onEndPlayNpcAni();
}

void NpcTalking::stopPlaySoundAndAni() {
    stopActionsWithTag(turnTag);
    setEnabled(false, true);
    Common::sound.stop(row_.guestSound);
    Common::sound.stop(row_.princessSound);
}

} // namespace kovra
