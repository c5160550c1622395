/*
 * Brings touches, the back key and the music toggle together on one path. A button added here
 * calls the virtual onMenuButtonClick, and the back key calls it with a null event, so a subclass
 * that overrides it sees both kinds of press. There the toggle changes the mute settings before
 * the owner's callback runs. Those settings live in HXUtils, not in the toolbar, so the toggle's
 * picture is read from them afresh on each entry.
 */
#include "services/toolbar/KRToolbar.h"

#include "engine/input/Input.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/nodes/HXButton.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr int keyDebounceMs = 800;
constexpr char defaultMusicOnFile[] = "button/music_def_on.png";
constexpr char defaultMusicOffFile[] = "button/music_def_off.png";

} // namespace

KRToolbar* KRToolbar::create(HXTouchCallback onClick) {
    return makeAndInit<KRToolbar>(std::move(onClick));
}

KRToolbar* KRToolbar::createBackKey(std::function<void()> onBackKey) {
    KRToolbar* toolbar = create({});
    toolbar->setOnBackKey(std::move(onBackKey));
    return toolbar;
}

bool KRToolbar::init(HXTouchCallback onClick) {
    if (!HXLayer::init()) return false;
    auto* keys = make<KeyListener>();
    keys->released = [this](Key key) { onKeyReleased(key); };
    input().add(keys, this);
    onClick_ = std::move(onClick);
    return true;
}

void KRToolbar::onEnter() {
    HXLayer::onEnter();
    musicButtonStatus();
}

HXButton* KRToolbar::addButton(const std::string& picture, float x, float y, int tag, float scale,
                               const std::string& separator, const std::string& suffix, int z,
                               int touchPriority) {
    HXButton* button = HXButton::create(picture);
    if (!button) return nullptr;
    button->setPosition(x, y);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(separator, suffix);
    button->setTouchPriority(touchPriority);
    button->setOnClick([this](Node* node, HXTouchEvent* event) { onMenuButtonClick(node, event); });
    addChild(button, z, tag);
    return button;
}

// Null both when no child has the tag and when the child that has it is not an HXButton.
HXButton* KRToolbar::getButtonByTag(int tag) const {
    return dynamic_cast<HXButton*>(childWithTag(tag));
}

void KRToolbar::onMenuButtonClick(Node* button, HXTouchEvent* event) {
    if (button->tag() == ButtonTag::Music) {
        // The effects follow the music's new state, not their own: with music on and effects
        // muted, one tap mutes both.
        const bool mute = !HXUtils::getIsBGMusicMute();
        HXUtils::setIsBGMusicMute(mute);
        HXUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    if (onClick_) onClick_(button, event);
}

// The picture that the toggle will show is decoded meanwhile and held through any purge, so that entering
// needs only to show it.
void KRToolbar::setMusicButtonFile(std::string onPicture, std::string offPicture) {
    musicOnFile_ = std::move(onPicture);
    musicOffFile_ = std::move(offPicture);
    // Nothing is held unless the toggle is already a child, so add the button before calling this.
    if (getButtonByTag(ButtonTag::Music)) musicPicture_.hold({musicPicture()});
}

std::string KRToolbar::musicPicture() const {
    const bool muted = HXUtils::getIsBGMusicMute();
    const std::string& picture = muted ? musicOffFile_ : musicOnFile_;
    if (picture.empty()) return muted ? defaultMusicOffFile : defaultMusicOnFile;
    return picture;
}

void KRToolbar::musicButtonStatus() {
    HXButton* toggle = getButtonByTag(ButtonTag::Music);
    if (!toggle) return;
    // The toggle may have been made with a stand-in of another size.
    toggle->keepContentSize(false);
    toggle->loadSpriteTexture(musicPicture());
}

void KRToolbar::onKeyReleased(Key key) {
    if (!isVisibleInTree()) return;
    if (key == Key::Back)
        onBackKeyReleased();
    else if (HXUtils::canClick("toolbarMenuKey", keyDebounceMs))
        HXUtils::callaction_void(BridgeAction::Quit, "");
}

void KRToolbar::onBackKeyReleased() {
    HXButton* button = nullptr;
    // The first button found wins even if it is disabled or hidden. With a disabled ok button and
    // an enabled home button, home is not pressed, but the callback still runs.
    for (int tag : {ButtonTag::Ok, ButtonTag::Home, ButtonTag::Close}) {
        if (!button) button = getButtonByTag(tag);
    }
    // This comes before the debounce is asked, so a toolbar with nothing to do leaves the key
    // press to the others.
    if (!s_backKeyEnabled || (!button && !onBackKey_)) return;
    if (!HXUtils::canClick("toolbarBackKey", keyDebounceMs)) return;
    if (button && button->isEnabled() && (invisibleBackKey_ || button->isVisibleInTree()))
        onMenuButtonClick(button, nullptr);
    // The copy keeps the function alive while it runs, even if it sets another back key callback.
    if (const auto callback = onBackKey_) callback();
}

} // namespace kovra
