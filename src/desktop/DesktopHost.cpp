/*
 * Plays the part of the phone's host on the desktop, answering the game's numbered bridge actions.
 * Requests come in three ways: perform acts and mostly returns nothing, performWithReply answers
 * later through postReply, and answer returns a text at once. Several values travel in one text,
 * parted by bars, and fieldsOf takes them apart. Pictures that the game would share or mail are
 * copied into an album folder instead.
 */
#include "desktop/DesktopHost.h"

#include "desktop/HostBox.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/utils/HXUtils.h"

#include <filesystem>
#include <map>

namespace kovra {

namespace {

// The game speaks Chinese and the parent may not, so the host says everything twice.
constexpr char noStore[] = "这个版本没有商店，也没有广告。\nThis edition has no store and no ads.";
constexpr char noMail[] = "柯娃公主不会发送邮件。\nKovra sends no mail.";
constexpr char notSaved[] = "图片没能保存。\nThe picture could not be saved.";

// Looked up before the switch in perform, so an action listed here never reaches a case there.
const std::map<int, const char*> notices = {
    {BridgeAction::OpenLink, "柯娃公主不会打开网页。\nKovra opens no web pages."},
    {BridgeAction::PromptRating, "谢谢你！这个版本不用评分。\nThank you! This edition needs no rating."},
    {BridgeAction::MoreGamesDialog, noStore},
    {BridgeAction::ParentsDialog,
     "致家长：没有广告，没有购买，也不联网。\nFor parents: no ads, no purchases and no network."},
};

// Given whatever text comes with the question, and before the switch in answer is tried.
const std::map<int, const char*> fixedAnswers = {
    {BridgeAction::DeviceType, "Desktop"}, {BridgeAction::AnalyticsDeviceType, "Desktop"},
    {BridgeAction::StoreName, "Desktop"},  {BridgeAction::ChannelName, "Desktop"},
    {BridgeAction::SystemName, "Linux"},   {BridgeAction::IsMoreGamesEnabled, "0"},
    {BridgeAction::BannerSize, "{0,0}"},
};

const std::map<std::string, const char*> localTexts = {
    {"age_survey_hint", "请先填写年龄。\nPlease enter your age first."},
};

void tellWhereSaved(const std::string& path) {
    showNotice("图片已保存 / The picture is saved as\n" + path);
}

// An empty text stands for a folder that could not be made; keepPicture tests for it.
std::string madeFolder(const std::string& folder) {
    return Files::createDirectory(folder) ? folder : "";
}

// Empty fields count.
std::vector<std::string> fieldsOf(const std::string& text) {
    // Begins with one field, so front and back are valid even for an empty text. "a||b" gives "a",
    // "" and "b".
    std::vector<std::string> fields(1);
    for (const char letter : text) {
        if (letter == '|')
            fields.emplace_back();
        else
            fields.back() += letter;
    }
    return fields;
}

// Each name is followed by a bar, as in "a.png|b.png|", in whatever order the folder yields them.
// The error code makes a folder that cannot be opened give an empty text instead of an exception.
std::string listFolder(const std::string& folder, const std::string& suffix) {
    std::string names;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(suffix) && entry.is_regular_file(unreadable)) names += name + '|';
    }
    return names;
}

} // namespace

DesktopHost::DesktopHost(std::string picturesFolder, std::string temporaryFolder)
    : picturesFolder_(std::move(picturesFolder)), temporaryFolder_(std::move(temporaryFolder)) {}

void DesktopHost::showSplash() {
    Sprite* picture = Sprite::create("app/splash.png");
    if (!picture) return;
    const Vec2 ratio = windowSize().toVec() / picture->contentSize().toVec();
    // The larger ratio fills the window and lets the rest overhang. For a 1000 by 500 window and a
    // 500 by 500 picture the ratios are 2 and 1; at scale 2, 250 is cut off above and below.
    picture->setScale(std::max(ratio.x, ratio.y));
    picture->setPosition(windowSize().center());
    // In the overlay it outlasts the change from the splash scene to the title, until
    // SplashFinished fades it.
    director().overlay()->addChild(picture);
    splash_ = picture;
}

void DesktopHost::perform(int action, const std::string& text) {
    if (const auto notice = notices.find(action); notice != notices.end()) return showNotice(notice->second);
    const std::vector<std::string> fields = fieldsOf(text);
    switch (action) {
    case BridgeAction::Quit: return postReply(0, "", action);
    case BridgeAction::SplashFinished:
        if (splash_) splash_->runAction(sequence(fadeOut(0.4f), removeSelf()));
        return;
    case BridgeAction::AlbumFileAdded: albumFileAdded_ = true; return tellWhereSaved(text);
    case BridgeAction::AlbumSaveFinished:
        // Complains only if no file was added since the last finish, and resets the flag so that
        // one success does not hide the next failure.
        if (!std::exchange(albumFileAdded_, false)) showNotice(notSaved);
        return;
    // The path is the second field; without one the empty path makes keepPicture report a failure.
    case BridgeAction::SharePhoto: return keepPicture(fields.size() > 1 ? fields[1] : "");
    case BridgeAction::SendMail:
        // A mail to nobody in particular is there to carry a picture.
        return fields.front().empty() ? keepPicture(fields.back()) : showNotice(noMail);
    }
}

// There is nobody to send it to, so it goes where the parent will find it. The picture may still be on its
// way to the disk, and the writer, which writes in order, copies it once it is there.
void DesktopHost::keepPicture(const std::string& path) const {
    const std::string album = albumFolder("Kovra");
    if (album.empty() || path.empty()) return showNotice(notSaved);
    const std::string kept =
        album + std::to_string(HXUtils::millisecond()) + std::filesystem::path(path).extension().string();
    // Both callbacks run after this call may have returned, so they hold their paths by value.
    FileWriter::instance().write(
        kept, [path] { return Files::readFromDisk(path); },
        [kept](bool saved) { saved ? tellWhereSaved(kept) : showNotice(notSaved); });
}

std::string DesktopHost::albumFolder(const std::string& name) const {
    // A name with a slash, or the parent folder's, could lead out of the pictures folder and gets
    // an empty answer. An empty name means the pictures folder itself.
    const bool staysInside = name.find('/') == name.npos && name != "..";
    return staysInside ? madeFolder(Files::absoluteFolder(picturesFolder_ + name)) : "";
}

void DesktopHost::performWithReply(int action, int value, const std::string& text) {
    std::vector<std::string> lines = fieldsOf(text);
    std::vector<std::string> buttons{"好 / OK"};
    if (action == BridgeAction::MessageYesNo) {
        buttons = {"是 / Yes", "否 / No"};
    } else if (action == BridgeAction::MessageThreeButtons && lines.size() > 2) {
        // "Title|Text|A|B|C" becomes buttons A, B and C over two lines. They are copied before
        // resize drops them; with two fields or fewer the single OK button stays.
        buttons.assign(lines.begin() + 2, lines.end());
        lines.resize(2);
    } else if (action != BridgeAction::Message && action != BridgeAction::MessageThreeButtons) {
        // There is no camera, microphone or video player: the answer is an empty one.
        return postReply(value, "", action);
    }
    std::string message;
    // The break goes in only once there is text, so an empty first field leaves no blank line at
    // the top.
    for (const std::string& line : lines) message += (message.empty() ? "" : "\n") + line;
    // The reply's text is the index of the button.
    showMessageBox(message, buttons,
                   [=, this](int button) { postReply(value, std::to_string(button), action); });
}

std::string DesktopHost::answer(int action, const std::string& text) {
    if (const auto fixed = fixedAnswers.find(action); fixed != fixedAnswers.end()) return fixed->second;
    switch (action) {
    case BridgeAction::AlbumFolder: return albumFolder(text);
    case BridgeAction::TemporaryFolder: return madeFolder(temporaryFolder_);
    // The added bar guarantees a second field: "pics" alone yields an empty suffix, which matches
    // every file.
    case BridgeAction::FolderFiles: return listFolder(fieldsOf(text).front(), fieldsOf(text + '|')[1]);
    // A key without a text of its own comes back unchanged.
    case BridgeAction::LocalizedString: return localTexts.contains(text) ? localTexts.at(text) : text;
    default: return "";
    }
}

} // namespace kovra
