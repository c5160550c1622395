#include "engine/base/Object.h"

#include <vector>

namespace kovra {

namespace {

// Never destroyed, so that no object is released after the things it needs are gone.
std::vector<Ref<Object>>& frameObjects() {
    static auto* objects = new std::vector<Ref<Object>>;
    return *objects;
}

// A destructor may briefly hold its own object; from this count it can never reach zero again.
constexpr int dyingCount = 1 << 30;

} // namespace

Object::~Object() {
    if (alive_) *alive_ = false;
}

void Object::release() const {
    if (--useCount_ != 0) return;
    useCount_ = dyingCount;
    if (alive_) *alive_ = false;
    delete this;
}

std::shared_ptr<const bool> Object::lifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(useCount_ < dyingCount);
    return alive_;
}

void keepUntilFrameEnd(Object* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    // Destructors may make further objects.
    while (!frameObjects().empty()) std::exchange(frameObjects(), {});
}

} // namespace kovra
