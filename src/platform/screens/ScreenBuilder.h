#pragma once

#include <map>

#include "platform/screens/ScreenExpander.h"
#include "platform/screens/ScreenRegistry.h"

namespace rz {

/// Makes scene objects from screens. What is built later (list items, lazy elements, changing values) keeps the
/// builder alive, so it must be held by a shared pointer.
class ScreenBuilder : public std::enable_shared_from_this<ScreenBuilder> {
public:
    ScreenBuilder(ScreenLibrary library, ScreenRegistry registry);

    /// Builds a screen as a new last child of `parent`. It comes to life at once unless the parent is dormant.
    SceneObject& Build(SceneObject& parent, std::string_view screen, Orientation orientation);
    /// Makes a dormant object into what the node describes.
    void BuildInto(SceneObject& object, const ScreenNode& node, const BindingScope& scope) const;
    /// Adds the node's children to an object that is alive.
    void BuildChildren(SceneObject& object, const ScreenNode& node, const BindingScope& scope) const;

    [[nodiscard]] const ScreenRegistry& Registry() const { return _Registry; }
    [[nodiscard]] ScreenValue Read(std::string_view text) const { return {text, _Library}; }
    void SetProperty(SceneObject& object, std::string_view name, std::string_view value,
                     const ScreenPlace* place = nullptr) const;
    [[nodiscard]] bool IsPart(const ScreenNode& node) const { return _Registry.Parts.contains(node.Kind); }

    /// Builds what would wait to be shown, lazy elements and list items, at once, which brings out every mistake.
    bool IsEager = false;

private:
    using Sites = std::vector<BuildSite>;

    void Assemble(SceneObject& object, const ScreenNode& node, const BindingScope& scope, Sites& withParts) const;
    void ApplyAttributes(BuildSite& site) const;
    void AddParts(Sites& sites) const;

    ScreenLibrary _Library;
    ScreenRegistry _Registry;
    std::map<std::pair<std::string, Orientation>, ScreenNode> _Expanded;
};

}  // namespace rz
