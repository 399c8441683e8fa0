#pragma once

#include <concepts>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. An object comes from `make` and lives for as long as a
/// `Ref` holds it, and in any case to the end of the step. So a plain pointer is safe within a step, and a
/// node may remove itself inside a callback and go on using its members.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int holderCount() const { return holders_; }

private:
    template <class T>
    friend class Ref;
    friend void releaseDeadObjects();

    void hold() { ++holders_; }
    void drop() {
        if (--holders_ == 0) condemn();
    }
    void condemn();

    int holders_ = 0;
    bool condemned_ = false;
};

/// Destroys every object that nothing holds. The director calls it at the end of each step.
void releaseDeadObjects();

/// Holds an `Object` made by `make`. Converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->hold();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->drop();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Stored as the base, so that a member `Ref<T>` needs only a forward declaration of T until it is used.
    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    Object* object_ = nullptr;
};

/// A new object that lives to the end of the step unless something holds it.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...)).get();
}

/// `make`, then `init()`; null when that fails. The body of most `create` functions.
template <std::derived_from<Object> T, class... Args>
T* makeAndInit(Args&&... args) {
    T* object = make<T>(std::forward<Args>(args)...);
    return object->init() ? object : nullptr;
}

}  // namespace engine
