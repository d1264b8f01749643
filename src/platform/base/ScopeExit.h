#pragma once

#include <utility>

namespace rz {

/// Runs an action when the scope is left, by whatever way.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : OnExit(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { OnExit(); }

private:
    Action OnExit;
};

/// Gives a variable a value until the scope is left.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, T value) : Variable(variable), Previous(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { Variable = std::move(Previous); }

private:
    T& Variable;
    T Previous;
};

}  // namespace rz
