#pragma once

#include <memory>

#include "platform/base/Error.h"

namespace rz {

/// Base of whatever a `Handle` can refer to. Main thread only.
class Tracked {
public:
    /// False once the object has left the world, even while its memory waits for the end of the frame.
    [[nodiscard]] bool IsAlive() const { return !Expired; }

protected:
    Tracked() = default;
    /// A copy is another object: the handles stay with the first.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { ExpireHandles(); }

    /// From now on every handle to this object reads as null.
    void ExpireHandles() {
        Expired = true;
        if (Token) *Token = false;
    }

private:
    template <class T>
    friend class Handle;

    const std::shared_ptr<bool>& SharedToken() const {
        if (!Token) Token = std::make_shared<bool>(!Expired);
        return Token;
    }

    mutable std::shared_ptr<bool> Token;
    bool Expired = false;
};

/// A pointer that reads as null once its target is gone; for whatever may outlive what it refers to. `T` need only be
/// complete where a handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : Target(target) {
        if (target) Token = static_cast<const Tracked*>(target)->SharedToken();
    }

    [[nodiscard]] T* Get() const { return Token && *Token ? Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const { return Required(Get(), "object: it was destroyed or never set"); }

private:
    T* Target = nullptr;
    std::shared_ptr<bool> Token;
};

}  // namespace rz
