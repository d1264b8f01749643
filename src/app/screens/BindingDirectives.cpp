/*
 * Implements the attributes bind, list, visible, enabled, command and submit of a screen file.
 * Each handler gets the site being built and its attribute; bind replaces the scope in which later
 * identifiers are resolved, and the others add components to the object. A condition that is a
 * single flag gets a LiveBindingBoolean where that fits, and anything else becomes a
 * FormulaBinding. RegisterBindingDirectives puts the handlers at the front of the registry in an
 * order that matters.
 */
#include "app/screens/FormulaBinding.h"
#include "app/screens/GameVocabulary.h"
#include "foundation/binding/LiveBindingBoolean.h"
#include "foundation/binding/LiveBindingEvent.h"
#include "foundation/binding/LiveBindingList.h"
#include "foundation/binding/LiveBindingListItem.h"
#include "platform/controls/Button.h"
#include "platform/controls/Element.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Slider.h"
#include "platform/screens/ScreenBuilder.h"

namespace rz {
namespace {

// Recognises the root object of a list's item by the component that the template in List adds to
// it.
bool IsListItem(const BuildSite& site) {
    return site.Object.Find<LiveBindingListItem>() != nullptr;
}

// The value is itself resolved in the old scope. After bind="Ship", the identifier ".Name" means
// "Ship.Name".
void Bind(BuildSite& site, const ScreenAttribute& attribute) {
    site.Scope = BindingPath(site.Scope, attribute.Value).AsScope();
}

const ScreenNode& ItemNode(const BuildSite& site) {
    const ScreenNode* item = nullptr;
    for (const ScreenNode& child : site.Node.Children) {
        if (site.Builder.IsPart(child)) continue;
        // The failure is reported at the second child, which is the surplus one.
        if (item) child.Place.Fail("a list holds only its item");
        item = &child;
    }
    if (!item) throw Error("a list needs an item");
    return *item;
}

void List(BuildSite& site, const ScreenAttribute& attribute) {
    if (IsListItem(site)) throw Error("a list's item cannot be a list itself; put a <Box> around it");
    // The child is a pattern for the items, so it is built by the template below and not as part
    // of the list itself.
    site.BuildsChildren = false;
    auto& list = site.Object.AddComponent<LiveBindingList>();
    BindingPath(site.Scope, attribute.Value).Assign(list);
    // The template can outlast this site, so it shares ownership of the builder and copies the
    // scope. The node is captured by reference, so the screen's nodes must outlive the template.
    list.ListItemPrefab = Template("Item", [builder = site.Builder.shared_from_this(), &node = ItemNode(site),
                                            outer = std::make_shared<BindingScope>(site.Scope)](SceneObject& item) {
        // Must precede BuildInto, because directives on the item's own node ask IsListItem.
        item.AddComponent<LiveBindingListItem>();
        // The new scope starts at the item with an empty prefix, so "." is the item itself, and
        // "^" leads to the scope around the list.
        builder->BuildInto(item, node, {&item, {}, outer});
    });
    if (site.Builder.IsEager) std::ignore = list.ListItemPrefab.Prototype();
}

/// The widget for a condition that is one flag or its opposite; null for any other.
LiveBindingBoolean* AddFlagWidget(BuildSite& site, std::string_view condition) {
    // "!Ship.IsFull" becomes the flag Ship.IsFull, negated. With "a && b", or a second "!", the
    // rest is no identifier and the result is null before any component was added.
    const bool isNegated = condition.starts_with('!');
    if (isNegated) condition.remove_prefix(1);
    if (!BindingPath::IsIdentifier(condition)) return nullptr;
    auto& widget = site.Object.AddComponent<LiveBindingBoolean>();
    BindingPath(site.Scope, condition).Assign(widget);
    // Both switches are set, so the caller can choose afterwards whether the widget drives the
    // object or its button.
    widget.Negate = widget.ButtonNegate = isNegated;
    return &widget;
}

void AddCondition(BuildSite& site, std::string_view condition, void (*apply)(SceneObject&, bool)) {
    site.Object.AddComponent<FormulaBinding>(
        Formula::OfCondition(site, condition),
        [apply](SceneObject& object, const std::string& value) { apply(object, value == "true"); });
}

void Visible(BuildSite& site, const ScreenAttribute& attribute) {
    if (IsListItem(site)) {
        // The object's switch belongs to the list.
        AddCondition(site, attribute.Value, [](SceneObject& o, bool on) { o.Require<Element>().SetCollapsed(!on); });
    } else if (!AddFlagWidget(site, attribute.Value)) {
        AddCondition(site, attribute.Value, [](SceneObject& o, bool on) { o.SetActive(on); });
    }
}

void Enabled(BuildSite& site, const ScreenAttribute& attribute) {
    // An element without a control becomes a button, so that there is something to disable.
    if (!site.Object.Find<Control>()) site.Object.AddComponent<Button>();
    // The flag widget can drive a button but is not created for other controls, which take the
    // formula below.
    if (auto* widget = site.Object.Find<Button>() ? AddFlagWidget(site, attribute.Value) : nullptr) {
        widget->ControlsIsActive = false;
        widget->ControlsButton = true;
    } else {
        AddCondition(site, attribute.Value, [](SceneObject& o, bool on) { o.Require<Control>().Interactable = on; });
    }
}

void Command(BuildSite& site, const ScreenAttribute& attribute) {
    for (const std::string_view identifier : Words(attribute.Value)) {
        // Asked before the widget is added, or it would find itself. With several commands on one
        // element, just the first gets FireGlobalOnClick.
        const bool isFirst = !site.Object.Find<LiveBindingEvent>();
        auto& widget = site.Object.AddComponent<LiveBindingEvent>();
        BindingPath(site.Scope, identifier).Assign(widget);
        widget.FireOnSlideValueChanged = site.Object.Find<Slider>() != nullptr;
        widget.FireOnValueChanged = site.Object.Find<InputField>() != nullptr;
        // Sliders and input fields fire when their value changes; everything else fires on a click
        // and therefore needs a Button.
        widget.FireOnClick = !widget.FireOnSlideValueChanged && !widget.FireOnValueChanged;
        widget.FireGlobalOnClick = isFirst;
        if (widget.FireOnClick) Ensure<Button>(site.Object);
    }
}

void Submit(BuildSite& site, const ScreenAttribute& attribute) {
    if (!site.Object.Find<InputField>()) throw Error("only an <Input> can submit");
    auto& widget = site.Object.AddComponent<LiveBindingEvent>();
    BindingPath(site.Scope, attribute.Value).Assign(widget);
    widget.FireOnClick = false;
    widget.FireOnSubmit = true;
}

}  // namespace

void RegisterBindingDirectives(ScreenRegistry& registry) {
    // A list must be the first widget of its object. Visibility comes next, so that nothing else starts while hidden.
    registry.Directives.insert(registry.Directives.begin(), {{"bind", Bind},
                                                             {"list", List},
                                                             {"visible", Visible},
                                                             {"enabled", Enabled},
                                                             {"command", Command},
                                                             {"submit", Submit}});
    // A button with a bound event leaves the global click to its widget; one without would
    // otherwise raise none.
    registry.BeforeAction = [](SceneObject& button) {
        if (!button.Find<LiveBindingEvent>()) LiveBindingEvent::OnClick.Raise();
    };
}

}  // namespace rz
