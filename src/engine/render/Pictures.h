// The one way to have pictures ready before they show. A scene, and each dialog or menu that it opens, says
// which pictures it will show as a `Pictures`, built from the names or tables that its loading code uses; a
// `HeldPictures` decodes them in the background and holds them. A purge frees only what nothing holds, so a
// held picture stays ready whatever the order of purges and timers.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace kovra {

class Texture;
template <class>
class Ref;

// Names of picture files, each once, in the order they were added. Empty names are left out.
class Pictures {
public:
    Pictures() = default;
    Pictures(std::initializer_list<std::string> files);

    Pictures& add(const std::string& file);
    Pictures& add(const Pictures& pictures);
    template <class Range>
    Pictures& addAll(const Range& files) {
        for (const auto& file : files) add(file);
        return *this;
    }

    const std::vector<std::string>& files() const { return files_; }
    bool contains(const std::string& file) const { return known_.contains(file); }
    bool empty() const { return files_.empty(); }
    size_t size() const { return files_.size(); }
    auto begin() const { return files_.begin(); }
    auto end() const { return files_.end(); }

private:
    std::vector<std::string> files_;
    std::unordered_set<std::string> known_;
};

class HeldPictures {
public:
    HeldPictures();
    ~HeldPictures();
    HeldPictures(const HeldPictures&) = delete;
    HeldPictures& operator=(const HeldPictures&) = delete;

    // Each picture is decoded in the background and held once its decode has been handed over, unless
    // `release` came first. One that is held already is not asked for again.
    void hold(const Pictures& pictures);
    // What no node shows is then freed by the next purge.
    void release();
    // The pictures asked for since the last `release`.
    const Pictures& asked() const { return asked_; }

private:
    std::shared_ptr<std::vector<Ref<Texture>>> held_;
    Pictures asked_;
};

} // namespace kovra
