// Weak handles to scene objects and components: a handle reads empty once its target is destroyed.
#pragma once

#include <memory>
#include <type_traits>

namespace platform {

// Shared between an engine object and every handle to it. The object clears `alive`
// when it is destroyed; handles keep the block, never the object.
struct Life {
    bool alive = true;
};

// Base of everything a handle can point at (scene objects and components).
class Object {
public:
    Object() : life_(std::make_shared<Life>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<Life>& life() const { return life_; }
    bool isAlive() const { return life_->alive; }

protected:
    // Marks the object dead before its destructor runs, so handles read empty during teardown.
    void markDead() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        if (U* u = other.get()) reset(static_cast<T*>(u));
    }

    void reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Object*>(target)->life() : nullptr;
    }

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when the handle was given a target, whether or not it still lives.
    bool wasSet() const { return life_ != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};

// An instance slot: the class-level handle to the live manager of a kind.
// It is taken when it is empty or its holder was destroyed.
template <class T>
class InstanceSlot {
public:
    T* get() const { return ref_.get(); }
    T* operator->() const { return ref_.get(); }
    explicit operator bool() const { return ref_.get() != nullptr; }
    bool empty() const { return ref_.get() == nullptr; }
    // Takes the slot for `holder` when it is free; returns whether `holder` now holds it.
    bool take(T* holder) {
        if (ref_.get() == nullptr) ref_.reset(holder);
        return ref_.get() == holder;
    }
    void set(T* holder) { ref_.reset(holder); }
    void clear() { ref_.reset(); }

private:
    Ref<T> ref_;
};

}  // namespace platform
