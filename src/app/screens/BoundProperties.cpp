/*
 * Binds properties whose values hold a formula, a node in braces or a translation key after "@".
 * BindProperty, installed in the registry, is the way in: it leaves plain values to its caller,
 * tries a dedicated widget through BindDirectly, and otherwise adds a FormulaBinding. The direct
 * functions must return false before they touch the object, because the formula is then added to
 * that same object.
 */
#include "app/screens/FormulaBinding.h"
#include "app/screens/GameVocabulary.h"
#include "foundation/binding/LiveBindingColor.h"
#include "foundation/binding/LiveBindingFloat.h"
#include "foundation/binding/LiveBindingInt.h"
#include "foundation/binding/LiveBindingSprite.h"
#include "foundation/binding/LiveBindingString.h"
#include "foundation/translation/TranslationHelper.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Text.h"
#include "platform/controls/Toggle.h"
#include "platform/screens/ScreenBuilder.h"

namespace rz {
namespace {

/// A property that shows a node's float, the widget's flag for it, and its value until the node has one.
struct FloatProperty {
    std::string_view Name;
    bool LiveBindingFloat::*Flag;
    std::string_view Initial;
};

// Opacity alone starts at 1, so the element is not invisible while its node has no value yet.
constexpr FloatProperty FLOAT_PROPERTIES[] = {
    {"fill", &LiveBindingFloat::ControlsFillAmount, "0"}, {"opacity", &LiveBindingFloat::ControlsCanvasGroup, "1"},
    {"x", &LiveBindingFloat::ControlsPositionX, "0"},     {"y", &LiveBindingFloat::ControlsPositionY, "0"},
    {"value", &LiveBindingFloat::ControlsSlider, "0"},    {"anchor-top", &LiveBindingFloat::ControlsAnchorMaxY, "0"}};

/// Gives the property its first value, which also checks that the element has it, and adds the widget.
template <class Widget>
Widget& AddWidget(BuildSite& site, std::string_view property, std::string_view initial, std::string_view identifier) {
    site.Builder.SetProperty(site.Object, property, initial);
    auto& widget = site.Object.AddComponent<Widget>();
    BindingPath(site.Scope, identifier).Assign(widget);
    return widget;
}

// An int can feed a slider's value, min or max, or the text of a Text. For any other property the
// formula takes over.
bool BindToInt(BuildSite& site, std::string_view property, std::string_view identifier) {
    const bool isSlider = property == "value" || property == "min" || property == "max";
    if (!isSlider && (property != "text" || !site.Object.Find<Text>())) return false;
    auto& widget = AddWidget<LiveBindingInt>(site, property, isSlider ? "0" : "", identifier);
    widget.ControlsSlider = isSlider;
    widget.SliderValue = property == "value";
    widget.SliderMin = property == "min";
    widget.SliderMax = property == "max";
    return true;
}

/// The property decides which of the node's values is meant.
bool BindToNode(BuildSite& site, std::string_view property, std::string_view identifier) {
    if (property == "text") {
        AddWidget<LiveBindingString>(site, property, "", identifier).ControlsInputField =
            site.Object.Find<InputField>() != nullptr;
    } else if (property == "sprite") {
        AddWidget<LiveBindingSprite>(site, property, "none", identifier);
    } else if (property == "color" || property == "background") {
        auto& widget = AddWidget<LiveBindingColor>(site, property, "#ffffff", identifier);
        // "color" means the letters on a Text and the image elsewhere; "background" always means
        // the image.
        widget.ControlsTextColor = property == "color" && site.Object.Find<Text>();
        widget.ControlsImageColor = !widget.ControlsTextColor;
    } else {
        const auto* found = std::ranges::find(FLOAT_PROPERTIES, property, &FloatProperty::Name);
        if (found == std::end(FLOAT_PROPERTIES)) return false;
        // The pointer to member picks the flag: for "x" this sets ControlsPositionX on the new
        // widget.
        AddWidget<LiveBindingFloat>(site, property, found->Initial, identifier).*found->Flag = true;
    }
    return true;
}

/// The common cases, one node or one key, have widgets of their own.
bool BindDirectly(BuildSite& site, std::string_view property, std::string_view value) {
    if (value.starts_with('@')) {
        // A space means that more than a bare key follows, which the translation widget is not
        // given; such text goes to the formula.
        if (property != "text" || !site.Object.Find<Text>() || value.find(' ') != value.npos) return false;
        const TextKey key(value.substr(1));
        auto& helper = site.Object.AddComponent<TranslationHelper>();
        helper.Table = key.Table;
        helper.Key = key.Key;
        return true;
    }
    if (!value.starts_with('{') || !value.ends_with('}')) return false;
    // "{#Gold}" yields the int Gold. "{a} / {b}" also starts and ends with braces, but what
    // remains is "a} / {b", which is no identifier, so it becomes a formula.
    std::string_view hole = value.substr(1, value.size() - 2);
    const bool isInt = hole.starts_with('#');
    if (isInt) hole.remove_prefix(1);
    if (!BindingPath::IsIdentifier(hole)) return false;
    return isInt ? BindToInt(site, property, hole) : BindToNode(site, property, hole);
}

void AddFormula(BuildSite& site, const ScreenAttribute& attribute, std::unique_ptr<Formula> formula) {
    // Sets each constant of the formula once while the screen is built, so that a value the
    // property refuses shows up now and not when the formula first yields it.
    for (const std::string& constant : formula->Constants)
        site.Builder.SetProperty(site.Object, attribute.Name, constant, &attribute.Place);
    // The callback shares ownership of the builder but refers to the attribute, which must outlive
    // the binding. Blame ties a later failure to the attribute's place in the screen file.
    site.Object.AddComponent<FormulaBinding>(
        std::move(formula),
        [builder = site.Builder.shared_from_this(), &attribute](SceneObject& object, const std::string& value) {
            attribute.Place.Blame([&] { builder->SetProperty(object, attribute.Name, value); });
        });
}

bool BindProperty(BuildSite& site, const ScreenAttribute& attribute) {
    // "checked" takes a condition without braces, so anything but the two literals is treated as
    // one.
    if (attribute.Name == "checked" && attribute.Value != "true" && attribute.Value != "false") {
        // The bound condition decides the state, so a click must not flip the toggle by itself.
        site.Object.Require<Toggle>().FlipsOnClick = false;
        AddFormula(site, attribute, Formula::OfCondition(site, attribute.Value));
        return true;
    }
    if (!Formula::IsNeededFor(attribute.Value)) return false;
    // Applies to direct widgets and formulas alike: the bound value decides where the slider
    // stands, and the element must have a Slider.
    if (attribute.Name == "value") site.Object.Require<Slider>().KeepsMoves = false;
    if (!BindDirectly(site, attribute.Name, attribute.Value))
        AddFormula(site, attribute, Formula::OfValue(site, attribute.Value));
    return true;
}

}  // namespace

void RegisterBoundProperties(ScreenRegistry& registry) {
    registry.BindProperty = BindProperty;
}

}  // namespace rz
