#pragma once

namespace rz {

struct ScreenRegistry;

// The words that the game adds to the screen format.

/// "bind", "list", "visible", "enabled", "command" and "submit".
void RegisterBindingDirectives(ScreenRegistry& registry);
/// Values in braces and translation keys, for every property.
void RegisterBoundProperties(ScreenRegistry& registry);
/// Locks, the safe area and the other small components.
void RegisterViewComponents(ScreenRegistry& registry);
/// The actions that keep a screen's own state in the binding tree.
void RegisterStateActions(ScreenRegistry& registry);

}  // namespace rz
