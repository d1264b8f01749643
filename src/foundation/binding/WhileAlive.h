#pragma once

#include <functional>
#include <utility>

#include "platform/base/Handle.h"

namespace rz {

/// A command that calls `action(target, arguments...)`, and does nothing once the target is gone. Commands stay bound
/// after their island was handed over or their route was deleted.
template <class T, class Action>
auto WhileAlive(T& target, Action action) {
    return [handle = Handle<T>(&target), action = std::move(action)](const auto&... arguments) {
        if (T* alive = handle) std::invoke(action, *alive, arguments...);
    };
}

}  // namespace rz
