#pragma once

#include <string>
#include <string_view>

#include "platform/screens/ScreenRegistry.h"

namespace rz {

class LiveBindingBase;
class LiveBindingNode;

/// An identifier of a screen file, joined to its scope. It is either absolute, or relative to a list item, whose own
/// place in the tree is known only once its list has numbered it.
class BindingPath {
public:
    /// "Ship.Name" starts at the root, ".Name" at the scope, "..Name" one node above it, and "^.Name" at the scope
    /// around the nearest list.
    BindingPath(const BindingScope& scope, std::string_view identifier);

    /// Whether the text is a single identifier.
    static bool IsIdentifier(std::string_view text);
    static bool IsIdentifierCharacter(char character);

    /// The scope in which "." is this path.
    [[nodiscard]] const BindingScope& AsScope() const { return _Scope; }
    void Assign(LiveBindingBase& widget) const;
    /// Not before the start step.
    [[nodiscard]] LiveBindingNode& Node() const;

private:
    BindingScope _Scope;
};

}  // namespace rz
