/*
 * Turns a widget's identifier into a node path, following parent bindings while identifiers stay
 * relative. The start step stores that path and hands it to the derived class's Register;
 * destruction hands the same one to Deregister.
 */
#include "foundation/binding/LiveBindingBase.h"

#include "foundation/SceneOperations.h"
#include "platform/base/Strings.h"
#include "platform/system/Log.h"

namespace rz {

LiveBindingBase* LiveBindingBase::ParentComponent() const {
    LiveBindingBase* parent = Parent ? Parent->Find<LiveBindingBase>() : nullptr;
    // A widget that is its own parent would make AbsoluteIdentifier recurse without end.
    if (parent != this) return parent;
    Log::Error("Invalid parent in {}", NameWithFullPath(Object()));
    return nullptr;
}

std::string LiveBindingBase::AbsoluteIdentifier() const {
    const LiveBindingBase* parent = IsIdentifierRelative() ? ParentComponent() : nullptr;
    if (!parent) return Identifier;
    // Under a parent at "Shop.Item", ".Price" gives "Shop.Item.Price", while "." gives the
    // parent's own node.
    return Identifier == "." ? parent->AbsoluteIdentifier() : parent->AbsoluteIdentifier() + Identifier;
}

std::vector<std::string> LiveBindingBase::Path() const {
    const std::string absolute = AbsoluteIdentifier();
    const auto parts = Split(std::string_view(absolute).substr(absolute.starts_with('.') ? 1 : 0), '.');
    return {parts.begin(), parts.end()};
}

std::string LiveBindingBase::RegisteredPathText() const {
    return fmt::to_string(fmt::join(RegisteredPath(), "."));
}

void LiveBindingBase::OnStart() {
    if (IsIdentifierRelative() && !ParentComponent()) Log::Error("Missing parent in {}", NameWithFullPath(Object()));
    // Stored, so later edits to Identifier or Parent cannot change which path is deregistered.
    _RegisteredPath = Path();
    Register(*_RegisteredPath);
}

void LiveBindingBase::OnDestroy() {
    if (IsRegistered()) Deregister(*_RegisteredPath);
}

}  // namespace rz
