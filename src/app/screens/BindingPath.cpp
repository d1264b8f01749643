/*
 * Resolves an identifier against a scope: each "^" moves to the next outer scope, a name without a
 * leading dot replaces the prefix and drops the item, and extra dots shorten the prefix. The
 * result is a scope again, which Assign writes to a widget and Node follows through the binding
 * tree.
 */
#include "app/screens/BindingPath.h"

#include <algorithm>
#include <cctype>

#include "foundation/binding/LiveBindingBase.h"

namespace rz {

BindingPath::BindingPath(const BindingScope& scope, std::string_view identifier) : _Scope(scope) {
    if (!IsIdentifier(identifier)) throw Error("'{}' is not an identifier", identifier);
    std::string_view rest = identifier;
    for (; rest.starts_with('^'); rest.remove_prefix(1)) {
        if (!_Scope.Outer) throw Error("'{}' is not inside a list", identifier);
        // The temporary copy keeps the source intact: _Scope holds the outer scope and could
        // release it halfway through a direct assignment.
        _Scope = BindingScope(*_Scope.Outer);
    }
    if (!rest.starts_with('.')) {
        _Scope.Item = nullptr;
        _Scope.Prefix = rest;
        return;
    }
    // Each dot beyond the first removes one name. In the scope "Ship.Cargo", "..Name" leaves
    // "Ship" and then gives "Ship.Name".
    for (; rest.starts_with(".."); rest.remove_prefix(1)) {
        const size_t dot = _Scope.Prefix.rfind('.');
        if (dot == std::string::npos) throw Error("'{}' leads out of its scope", identifier);
        _Scope.Prefix.erase(dot);
    }
    if (!_Scope.Item && _Scope.Prefix.empty()) throw Error("'{}' has no 'bind' or 'list' around it", identifier);
    if (rest != ".") _Scope.Prefix += rest;
}

bool BindingPath::IsIdentifierCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '.' || character == '_' ||
           character == '^';
}

bool BindingPath::IsIdentifier(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsIdentifierCharacter);
}

void BindingPath::Assign(LiveBindingBase& widget) const {
    widget.Identifier = _Scope.Prefix.empty() ? "." : _Scope.Prefix;
    widget.Parent = _Scope.Item;
}

LiveBindingNode& BindingPath::Node() const {
    const std::string item = _Scope.Item ? _Scope.Item->Require<LiveBindingBase>().AbsoluteIdentifier() : "";
    const std::string path = item + _Scope.Prefix;
    LiveBindingNode* node = &LiveBindingManager::T();
    for (const std::string_view name : Split(path, '.')) node = &node->T(name);
    return *node;
}

}  // namespace rz
