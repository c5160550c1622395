// A host for tests that writes down every call. Unless told otherwise it answers as the desktop does, with
// the folders it is given. It is behind the bridge for as long as it lives.
#pragma once

#include "framework/bridge/BridgeAction.h"
#include "framework/bridge/Host.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace kovra {

class RecordingHost : public Host {
public:
    struct Call {
        int action = 0;
        std::string text;
        int value = 0;

        bool operator==(const Call&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Call& call) {
            return out << call.action << " \"" << call.text << "\" " << call.value;
        }
    };

    // Albums are made under the pictures folder. A folder that is not given is answered with "".
    explicit RecordingHost(std::filesystem::path pictures = {}, std::filesystem::path temporary = {})
        : pictures_(std::move(pictures)), temporary_(std::move(temporary)) {
        install(this);
    }

    void perform(int action, const std::string& text) override {
        calls.push_back({action, text});
        if (action == BridgeAction::Quit) postReply(0, "", action);
    }

    void performWithReply(int action, int value, const std::string& text) override {
        calls.push_back({action, text, value});
    }

    std::string answer(int action, const std::string& text) override {
        // Scenes poll the banner five times a second, which would drown everything else.
        if (action != BridgeAction::IsBannerOnScreen) calls.push_back({action, text});
        if (const auto given = answers.find(action); given != answers.end()) return given->second;
        if (action == BridgeAction::AlbumFolder && !pictures_.empty()) return made(pictures_ / text);
        if (action == BridgeAction::TemporaryFolder && !temporary_.empty()) return made(temporary_);
        if (action == BridgeAction::LocalizedString) return text;
        return "";
    }

    // The text of every call of one action, oldest first.
    std::vector<std::string> texts(int action) const {
        std::vector<std::string> found;
        for (const Call& call : calls)
            if (call.action == action) found.push_back(call.text);
        return found;
    }

    int count(int action) const { return static_cast<int>(texts(action).size()); }

    std::vector<Call> calls;
    std::map<int, std::string> answers = {
        {BridgeAction::DeviceType, "Desktop"},
        {BridgeAction::StoreName, "Desktop"},
        {BridgeAction::IsMoreGamesEnabled, "0"},
    };

private:
    static std::string made(const std::filesystem::path& folder) {
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        return failure ? "" : (folder / "").string();
    }

    std::filesystem::path pictures_;
    std::filesystem::path temporary_;
};

} // namespace kovra
