#pragma once

#include "platform/scene/SceneObject.h"

namespace rz {

/// What the singletons of all types share.
class SingletonBase : public Component {
public:
    /// Lets every destroyed manager type be registered again, for a process that builds one game after another.
    static void ReviveAll() { ++era; }

protected:
    void LogAlreadyCreated() const;

    /// Counts the calls of `ReviveAll`, from 1.
    static inline int era = 1;
};

/// The base of every manager: one component of the main scene, reached through its type. A manager that overrides
/// `OnCreate` or `OnDestroy` calls the step of this class too.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Null before the manager is created, and from the moment that any object of its type is destroyed.
    static T* Instance() { return CachedInstance; }

    ~Singleton() override {
        if (registered == this) Unregister();
    }

protected:
    void OnCreate() override {
        if (registered) LogAlreadyCreated();
        registered = this;
        CachedInstance = IsDestroyed() ? nullptr : static_cast<T*>(this);
    }

    void OnDestroy() override {
        destroyedInEra = era;
        Unregister();
    }

private:
    static bool IsDestroyed() { return destroyedInEra == era; }

    static void Unregister() {
        registered = nullptr;
        CachedInstance = nullptr;
    }

    static inline T* CachedInstance = nullptr;
    static inline const Singleton* registered = nullptr;
    static inline int destroyedInEra = 0;
};

}  // namespace rz
