// What stands behind the bridge on a desktop. It has folders, a splash picture and message boxes; it shows
// no ads and sends nothing anywhere, and where a button would have, it says so.
#pragma once

#include "engine/base/Object.h"
#include "framework/bridge/Host.h"

namespace kovra {

class Node;

class DesktopHost : public Host {
public:
    // Albums lie under the first folder. Both end in "/".
    DesktopHost(std::string picturesFolder, std::string temporaryFolder);

    // Covers the window until the game says that its splash time is over.
    void showSplash();

    void perform(int action, const std::string& text) override;
    void performWithReply(int action, int value, const std::string& text) override;
    std::string answer(int action, const std::string& text) override;

private:
    std::string albumFolder(const std::string& name) const;
    void keepPicture(const std::string& path) const;

    const std::string picturesFolder_;
    const std::string temporaryFolder_;
    Weak<Node> splash_;
    bool albumFileAdded_ = false;
};

} // namespace kovra
