/*
 * Registers the screen attributes that configure interactive controls. A setter looks up the
 * control it needs on the object and throws through `Require` when there is none, so the control
 * has to be there before properties are applied. The kind of a button is a directive instead,
 * because it may have to put the Button there first.
 */
#include "platform/controls/Dropdown.h"
#include "platform/controls/Element.h"
#include "platform/controls/InputField.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/scene/SceneObject.h"
#include "platform/screens/ScreenBuilder.h"

namespace rz {
namespace {

using Value = const ScreenValue&;

// The first match in this order wins. ScrollView comes last through `Require`, so an object with
// none of the five gets an error that names ScrollView.
ControlColors& Colors(SceneObject& object) {
    if (auto* toggle = object.Find<Toggle>()) return toggle->Colors;
    if (auto* slider = object.Find<Slider>()) return slider->Colors;
    if (auto* field = object.Find<InputField>()) return field->Colors;
    if (auto* dropdown = object.Find<Dropdown>()) return dropdown->Colors;
    return object.Require<ScrollView>().Colors;
}

void SetAxis(SceneObject& object, Value value) {
    enum class Axis { X, Y, Both };
    // The words stand in the order of the enumerators. "x" leaves only Horizontal on, "y" only
    // Vertical, and "both" passes both tests below.
    const auto axis = value.AsChoice<Axis>({"x", "y", "both"});
    auto& view = object.Require<ScrollView>();
    view.Horizontal = axis != Axis::Y;
    view.Vertical = axis != Axis::X;
}

// Reads the word straight into a bool: "block" is false and "ignore" is true. Both flags are
// written together, so they end up opposite whatever they were before.
void SetPointer(SceneObject& object, Value value) {
    auto& element = object.Require<Element>();
    element.IgnoresPointer = value.AsChoice<bool>({"block", "ignore"});
    element.BlocksPointer = !element.IgnoresPointer;
}

}  // namespace

void RegisterControlProperties(ScreenRegistry& registry) {
    const auto add = [&](const char* name, ScreenRegistry::Property set) {
        // A name registered a second time replaces the earlier setter.
        registry.Properties[name] = std::move(set);
    };
    registry.Directives.emplace_back("button", [](BuildSite& site, const ScreenAttribute& kind) {
        enum class Kind { Normal, Plain, Repeat };
        const auto chosen = site.Builder.Read(kind.Value).AsChoice<Kind>({"normal", "plain", "repeat"});
        auto& button = Ensure<Button>(site.Object);
        // Both flags are assigned on each run, so "normal" switches both off.
        button.IsPlain = chosen == Kind::Plain;
        button.Repeats = chosen == Kind::Repeat;
    });
    add("interactable", [](SceneObject& o, Value v) { o.Require<Control>().Interactable = v.AsBool(); });
    add("pointer", SetPointer);
    add("track", [](SceneObject& o, Value v) { Colors(o).Track = v.AsColor(); });
    add("accent", [](SceneObject& o, Value v) { Colors(o).Accent = v.AsColor(); });
    add("ink", [](SceneObject& o, Value v) { Colors(o).Ink = v.AsColor(); });
    add("axis", SetAxis);
    add("checked", [](SceneObject& o, Value v) { o.Require<Toggle>().IsOn = v.AsBool(); });
    add("min", [](SceneObject& o, Value v) { o.Require<Slider>().Min = v.AsFloat(); });
    add("max", [](SceneObject& o, Value v) { o.Require<Slider>().Max = v.AsFloat(); });
    add("value", [](SceneObject& o, Value v) { o.Require<Slider>().Value = v.AsFloat(); });
    add("whole", [](SceneObject& o, Value v) { o.Require<Slider>().WholeNumbers = v.AsBool(); });
    add("placeholder", [](SceneObject& o, Value v) { o.Require<InputField>().SetPlaceholder(v.AsText()); });
    add("max-length", [](SceneObject& o, Value v) { o.Require<InputField>().MaxLength = v.AsInt(); });
}

}  // namespace rz
