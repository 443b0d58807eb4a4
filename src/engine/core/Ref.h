#pragma once

#include <memory>
#include <utility>

namespace tunorra {

// The base of nodes and of notification payloads.
class Ref {
public:
    virtual ~Ref() = default;
};

// A payload of one value. It belongs to its sender, usually as a temporary; observers only borrow it.
template <class T>
struct Box : Ref {
    explicit Box(T boxed) : value(std::move(boxed)) {}

    static T valueOr(const Ref* payload, T fallback) {
        const auto* box = dynamic_cast<const Box*>(payload);
        return box ? box->value : fallback;
    }

    T value;
};

using IntRef = Box<int>;
using FloatRef = Box<float>;
using BoolRef = Box<bool>;

// Keeps a node alive.
template <class T>
using Handle = std::shared_ptr<T>;

// Points at a node and goes null when the node is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* node) : node_(node) {
        if (node) life_ = node->weak_from_this();
    }

    T* get() const { return life_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> life_;
};

// Makes a node and runs its init(); null when that fails.
template <class T, class... Args>
Handle<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    return node->init() ? node : nullptr;
}

// The process's one T, made on first use. It is never destroyed, so that the order of destruction at
// exit cannot matter.
template <class T>
T& singleton() {
    static T* const instance = new T();
    return *instance;
}

} // namespace tunorra
