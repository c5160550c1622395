/*
 * Turns service calls into a bridge action with a single text argument. Fields are joined with
 * bars, and a rectangle or short list inside a field with commas; the recording and analytics
 * calls use commas alone. Calls that take a callback go out through callaction_void_callback with
 * a value beside the text, and the others through callaction_void, except that a plain message
 * takes the first path with an empty callback. Overloads and convenience calls funnel into one
 * fuller method, so the order of the fields is settled in one place for each action. That order is
 * a contract with the receiver and often differs from the order of the parameters.
 */
#include "framework/bridge/BridgeAction.h"
#include "framework/bridge/BridgeText.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

using bridge_text::withBars;

// Sent with a plain message, whose callers supply neither a value nor a callback.
constexpr int plainMessageValue = -1;
constexpr const char* photoAlbumPage = "https://kovra.example/album";

// An empty title adds no field, so the text is then the message itself, just as in the calls that
// have no title.
std::string titled(const std::string& title, const std::string& message) {
    return title.empty() ? message : withBars({title, message});
}

// Gives x, y, width and height in that order, parted by commas so that the rectangle stays one
// field between bars. The casts cut off fractions before the conversion: an x of 10.9 is converted
// as 10.
std::string inDevicePixels(const Rect& rect) {
    return fmt::format("{},{},{},{}", HXUtils::design2RuntimeX(static_cast<int>(rect.x), HXAlignment::None),
                       HXUtils::design2RuntimeY(static_cast<int>(rect.y), HXAlignment::None),
                       HXUtils::design2RuntimeW(static_cast<int>(rect.width)),
                       HXUtils::design2RuntimeH(static_cast<int>(rect.height)));
}

// Choosing a photo is a camera request with empty text and all five flags off. The source and the
// caller's flag travel as a comma list in the last field, extra, so the number of fields between
// bars stays the same as for a real camera call.
void selectPhoto(const std::string& source, int value, HXUtils::ActionCallback callback, bool flag) {
    HXUtils::showARCamera(value, "", false, false, false, false, std::move(callback), false,
                          bridge_text::withCommas({source, bridge_text::flag(flag)}));
}

} // namespace

void HXUtils::showMessage(const std::string& message) {
    callaction_void_callback(BridgeAction::Message, plainMessageValue, message, {});
}

// The title and message become one text first, so both overloads send the same action with the
// same value.
void HXUtils::showMessage(const std::string& title, const std::string& message) {
    showMessage(titled(title, message));
}

void HXUtils::showMessageYesNo(const std::string& message, int value, ActionCallback callback) {
    callaction_void_callback(BridgeAction::MessageYesNo, value, message, std::move(callback));
}

void HXUtils::showMessageYesNo(const std::string& title, const std::string& message, int value,
                               ActionCallback callback) {
    showMessageYesNo(titled(title, message), value, std::move(callback));
}

void HXUtils::showMessage3Button(const std::string& text, int value, ActionCallback callback) {
    callaction_void_callback(BridgeAction::MessageThreeButtons, value, text, std::move(callback));
}

// The first button goes in as it is, while an empty second or third one adds no field. Title "T",
// message "M" and buttons "A", "B", "" give "T|M|A|B". The title does not pass through titled
// here, so the message keeps its place as the second field.
void HXUtils::showMessage3Button(const std::string& title, const std::string& message,
                                 const std::string& button1, const std::string& button2,
                                 const std::string& button3, int value, ActionCallback callback) {
    std::string text = withBars({title, message, button1});
    for (const std::string& button : {button2, button3})
        if (!button.empty()) text += "|" + button;
    // With three arguments this picks the overload above, which sends the text unchanged.
    showMessage3Button(text, value, std::move(callback));
}

void HXUtils::showAwardDialog(const std::string& a, const std::string& b) {
    callaction_void(BridgeAction::AwardDialog, withBars({a, b}));
}

void HXUtils::showForParentDialog(const std::string& appId, const std::string& parentsLink) {
    callaction_void(BridgeAction::ParentsDialog, withBars({appId, parentsLink}));
}

void HXUtils::showVerificationDialog(int n) {
    callaction_void(BridgeAction::VerificationDialog, std::to_string(n));
}

void HXUtils::clearAllLocalNotifications() {
    callaction_void(BridgeAction::ClearNotifications);
}

// The fields are message, seconds, repeat flag and sound. The format writes six decimals, so 90
// seconds go out as "90.000000".
void HXUtils::addLocalNotification(const std::string& message, float seconds, bool repeat,
                                   const std::string& sound) {
    callaction_void(BridgeAction::AddNotification,
                    withBars({message, fmt::format("{:f}", seconds), bridge_text::flag(repeat), sound}));
}

void HXUtils::openURL(const std::string& link) {
    callaction_void(BridgeAction::OpenLink, link);
}

// An empty link opens the album page instead; otherwise this is openURL.
void HXUtils::openPellomar(const std::string& link) {
    openURL(link.empty() ? photoAlbumPage : link);
}

void HXUtils::sendEMail(const std::string& to, const std::string& subject, const std::string& body,
                        const std::string& attachment) {
    callaction_void(BridgeAction::SendMail, withBars({to, subject, body, attachment}));
}

// The app id comes first in the text although it is the last parameter. Keep that order when
// adding fields.
void HXUtils::sharePhoto(const std::string& imagePath, const std::string& text,
                         const std::string& socialAppId) {
    callaction_void(BridgeAction::SharePhoto, withBars({socialAppId, imagePath, text}));
}

// Has no action of its own: the receiver sees the same request as from sharePhoto.
void HXUtils::facebookUploadPhoto(const std::string& imagePath, const std::string& text,
                                  const std::string& socialAppId) {
    sharePhoto(imagePath, text, socialAppId);
}

// Ends in sharePhoto with an empty app id.
void HXUtils::richSharePhoto(const std::string& imagePath, const std::string& text, const std::string&,
                             const std::string&) {
    sharePhoto(imagePath, text, "");
}

// In the text f5 follows f4 directly, although the callback stands between them in the signature.
// The extra field comes last and may itself be a comma list, as selectPhoto makes it.
void HXUtils::showARCamera(int value, const std::string& text, bool f1, bool f2, bool f3, bool f4,
                           ActionCallback callback, bool f5, const std::string& extra) {
    using bridge_text::flag;
    callaction_void_callback(BridgeAction::Camera, value,
                             withBars({text, flag(f1), flag(f2), flag(f3), flag(f4), flag(f5), extra}),
                             std::move(callback));
}

void HXUtils::selectPhotoFromDeviceAlbum(int value, ActionCallback callback, bool flag) {
    selectPhoto("OPEN_ALBUM", value, std::move(callback), flag);
}

// Differs from the album call just in the source word, so both answer through the same action and
// are told apart by the caller's value.
void HXUtils::selectPhotoFromDeviceCamera(int value, ActionCallback callback, bool flag) {
    selectPhoto("OPEN_CAMERA", value, std::move(callback), flag);
}

// Five fields parted by commas: a, b, c, the flag, then d. The numbers are written with six
// decimals, so 1.5 becomes "1.500000".
void HXUtils::talkingStartRecord(float a, float b, float c, bool flag, float d, int value,
                                 ActionCallback callback) {
    callaction_void_callback(BridgeAction::StartRecording, value,
                             fmt::format("{:f},{:f},{:f},{},{:f}", a, b, c, bridge_text::flag(flag), d),
                             std::move(callback));
}

void HXUtils::talkingStopRecord() {
    callaction_void(BridgeAction::StopRecording);
}

void HXUtils::talkingStartPlayLast(float x, int value, ActionCallback callback) {
    callaction_void_callback(BridgeAction::PlayRecording, value, fmt::format("{:f}", x), std::move(callback));
}

void HXUtils::talkingStopPlaying(bool flag) {
    callaction_void(BridgeAction::StopPlayingRecording, bridge_text::flag(flag));
}

// The caller has no value to choose, so 0 is sent. Both rectangles are converted to device pixels
// and keep their inner commas, which gives four fields between bars: file, text, r1 and r2.
void HXUtils::playVideo(const std::string& file, ActionCallback callback, const std::string& text,
                        const Rect& r1, const Rect& r2) {
    callaction_void_callback(BridgeAction::PlayVideo, 0,
                             withBars({file, text, inDevicePixels(r1), inDevicePixels(r2)}),
                             std::move(callback));
}

void HXUtils::playVibrateEffect() {
    callaction_void(BridgeAction::Vibrate);
}

void HXUtils::playUIImpactFeedback(int n) {
    callaction_void(BridgeAction::ImpactFeedback, std::to_string(n));
}

// The name comes first and each argument follows after a comma: "level" with "3" and "won" gives
// "level,3,won". Without arguments the text is the bare name.
void HXUtils::umengEvent(const std::string& name, const std::vector<std::string>& arguments) {
    std::string text = name;
    for (const std::string& argument : arguments) text += "," + argument;
    callaction_void(BridgeAction::AnalyticsEvent, text);
}

void HXUtils::umengEvent0(const std::string& name) {
    umengEvent(name);
}

// The braces make a list of one, so "level" and "3" give "level,3".
void HXUtils::umengEvent1(const std::string& name, const std::string& argument) {
    umengEvent(name, {argument});
}

} // namespace kovra
