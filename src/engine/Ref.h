#pragma once
#include <memory>
#include <type_traits>

namespace Engine {

class Object;

// Lifetime token shared between an object and the references to it; cleared when the object dies.
struct Lifetime {
    Object* target = nullptr;
};

// Base of everything that lives in the scene: scene objects and components.
class Object {
public:
    Object() : lifetime_(std::make_shared<Lifetime>(Lifetime{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { lifetime_->target = nullptr; }

    const std::shared_ptr<Lifetime>& LifetimeToken() const { return lifetime_; }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

// A weak reference to a scene thing: reads as empty once its target has been destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
    {
        if (target) {
            lifetime_ = static_cast<const Object*>(target)->LifetimeToken();
            ptr_ = target;
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const { return (lifetime_ && lifetime_->target) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset()
    {
        lifetime_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<Lifetime> lifetime_;
    T* ptr_ = nullptr;
};

} // namespace Engine
