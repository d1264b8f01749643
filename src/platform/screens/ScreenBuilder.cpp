/*
 * Makes living scene objects out of expanded screens. `Assemble` walks the nodes from the top
 * down: it adds the element, applies directives and then properties, and goes on to the children.
 * Children that are parts are not objects of their own; they are collected on the way and added
 * last, when the tree around them stands. Whatever is built stays dormant until its parts are in,
 * and only then is it created.
 */
#include "platform/screens/ScreenBuilder.h"

#include <algorithm>

#include "platform/controls/Element.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

constexpr std::string_view LAZY = "lazy";

/// Builds the children of its element when that is first shown. Most dialogs of a run are never opened in both
/// orientations, and many in neither.
class LazyChildren final : public Component {
public:
    // Sharing ownership of the builder keeps its cached screens alive. A node in that cache may be
    // held by reference, since a std::map does not move its entries when others are added.
    explicit LazyChildren(const BuildSite& site)
        : _Builder(site.Builder.shared_from_this()), _Node(site.Node), _Scope(site.Scope) {}

private:
    void OnStart() override { _Builder->BuildChildren(Object(), _Node, _Scope); }

    std::shared_ptr<const ScreenBuilder> _Builder;
    const ScreenNode& _Node;
    BindingScope _Scope;
};

}  // namespace

ScreenBuilder::ScreenBuilder(ScreenLibrary library, ScreenRegistry registry)
    : _Library(std::move(library)), _Registry(std::move(registry)) {}

SceneObject& ScreenBuilder::Build(SceneObject& parent, std::string_view screen, Orientation orientation) {
    // The orientation is part of the key because expansion drops what belongs to the other one.
    const std::pair key{std::string(screen), orientation};
    // Expansion runs before the entry is made, so a screen with a mistake is not cached and fails
    // again on the next try.
    if (!_Expanded.contains(key)) _Expanded.emplace(key, ScreenExpander(_Library, orientation).Expand(screen));
    SceneObject& object = parent.AddDormantChild({});
    BuildInto(object, _Expanded.at(key), {});
    // Under a dormant parent the object is left to wait for the parent's own `Create`.
    if (!parent.IsDormant()) object.Create();
    return object;
}

void ScreenBuilder::BuildInto(SceneObject& object, const ScreenNode& node, const BindingScope& scope) const {
    Sites withParts;
    Assemble(object, node, scope, withParts);
    AddParts(withParts);
}

void ScreenBuilder::BuildChildren(SceneObject& object, const ScreenNode& node, const BindingScope& scope) const {
    Sites withParts;
    // The object may already have children; only those from this index on are new and still need
    // creating.
    const int first = object.ChildCount();
    for (const ScreenNode& child : node.Children) {
        // Parts are passed over because `Assemble` has already queued them for the element itself,
        // lazy or not.
        if (!IsPart(child)) Assemble(object.AddDormantChild({}), child, scope, withParts);
    }
    AddParts(withParts);
    for (int i = first; i < object.ChildCount(); ++i) object.Child(i).Create();
}

void ScreenBuilder::Assemble(SceneObject& object, const ScreenNode& node, const BindingScope& scope,
                             Sites& withParts) const {
    const auto maker = _Registry.Elements.find(node.Kind);
    if (maker == _Registry.Elements.end()) node.Place.Fail(fmt::format("there is no element <{}>", node.Kind));
    // The kind serves as the name until a "name" attribute replaces it.
    object.Name = node.Kind;
    object.AddComponent<Element>();
    maker->second(object);

    BuildSite site{*this, node, object, scope};
    ApplyAttributes(site);
    // A directive may already have taken over the children, and then "lazy" changes nothing.
    // Otherwise `LazyChildren` builds them at its start step, and the flag keeps the loop below
    // from building them now.
    if (site.BuildsChildren && node.Get(LAZY) == "true" && !IsEager) {
        object.AddComponent<LazyChildren>(site);
        site.BuildsChildren = false;
    }
    for (const ScreenNode& child : node.Children) {
        if (site.BuildsChildren && !IsPart(child)) Assemble(object.AddChild({}), child, site.Scope, withParts);
    }
    if (std::ranges::any_of(node.Children, [&](const ScreenNode& child) { return IsPart(child); }))
        withParts.push_back(std::move(site));
}

void ScreenBuilder::ApplyAttributes(BuildSite& site) const {
    // Directives run in the order they were registered, whatever order the screen has them in.
    // Properties follow in written order, so a later one can overwrite an earlier one.
    for (const auto& [name, directive] : _Registry.Directives) {
        const ScreenAttribute* attribute = site.Node.Find(name);
        if (attribute) attribute->Place.Blame([&, &apply = directive] { apply(site, *attribute); });
    }
    for (const ScreenAttribute& attribute : site.Node.Attributes) {
        attribute.Place.Blame([&] {
            if (_Registry.Properties.contains(attribute.Name)) {
                // A binding that accepts the attribute takes over setting it; otherwise the text
                // is a plain value and is set once, here.
                const bool isBound = _Registry.BindProperty && _Registry.BindProperty(site, attribute);
                if (!isBound) SetProperty(site.Object, attribute.Name, attribute.Value, &attribute.Place);
                return;
            }
            const auto isThis = [&](const auto& directive) { return directive.first == attribute.Name; };
            // Directives ran above and "lazy" is read by `Assemble`, so neither is a mistake here.
            // Any other name is, which catches misspellings.
            if (attribute.Name != LAZY && std::ranges::none_of(_Registry.Directives, isThis))
                throw Error("there is no attribute '{}'", attribute.Name);
        });
    }
}

void ScreenBuilder::AddParts(Sites& sites) const {
    for (BuildSite& site : sites) {
        for (const ScreenNode& part : site.Node.Children) {
            if (IsPart(part)) part.Place.Blame([&] { _Registry.Parts.find(part.Kind)->second(site, part); });
        }
    }
}

// The name must be a registered property, as the lookup is used unchecked. `ApplyAttributes` tests
// for it first.
void ScreenBuilder::SetProperty(SceneObject& object, std::string_view name, std::string_view value,
                                const ScreenPlace* place) const {
    _Registry.Properties.find(name)->second(object, ScreenValue(value, _Library, place));
}

}  // namespace rz
