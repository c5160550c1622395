// Counted objects and their handles. What `make` and `create` return lives to the end of the frame;
// to keep it longer, give it a parent or hold a Ref. To watch it without keeping it, hold a Weak.
#pragma once

#include <atomic>
#include <memory>
#include <type_traits>
#include <utility>

namespace kovra {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The number of owners. A cache that finds 1 is the only one.
    int useCount() const { return useCount_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() const { ++useCount_; }
    void release() const;
    std::shared_ptr<const bool> lifeSign() const;

    mutable std::atomic<int> useCount_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

// An owner. Its type may be incomplete wherever it is only declared, copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    ~Ref() {
        if (counted_) counted_->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() const {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    const Object* counted_ = nullptr;
};

// A watcher, for the GL thread: null from the moment the object's destruction begins.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object) {
        if (object) alive_ = static_cast<const Object*>(object)->lifeSign();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Ref<U>& other) : Weak(other.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

// Both for the GL thread only. The director calls the second at the end of every frame.
void keepUntilFrameEnd(Object* object);
void releaseFrameObjects();

// A new object owned by the caller alone; safe on any thread.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// A new object that lives to the end of the frame unless someone keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepUntilFrameEnd(object);
    return object;
}

// The body of most `create` functions: the object if its `init(args...)` succeeds, else null.
template <class T, class... Args>
T* makeAndInit(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

// A plain value dressed as an object, for notifications and user objects.
template <class T>
struct Boxed : Object {
    explicit Boxed(T content) : value(std::move(content)) {}
    T value;
};

} // namespace kovra
