// Pictures that a scene will soon show, decoded in the background and kept until it lets them go. A tap on a
// menu's cell frees every picture that no node shows, so a picture that is only cached would be gone again
// before its step begins; one that is held here stays ready.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kovra {

class Texture;
template <class>
class Ref;

class HeldPictures {
public:
    HeldPictures();
    ~HeldPictures();
    HeldPictures(const HeldPictures&) = delete;
    HeldPictures& operator=(const HeldPictures&) = delete;

    // The picture is held once its decode has been handed over, unless `release` came first.
    void prepare(const std::string& file);
    // What no node shows is then freed by the next purge.
    void release();

private:
    std::shared_ptr<std::vector<Ref<Texture>>> held_;
};

} // namespace kovra
