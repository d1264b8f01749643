/*
 * Turns a screen as written into a plain tree of elements. Each node is first resolved, which
 * fills in parameters and picks the orientation, then tested for its conditions and given its
 * styles. After that Include, For, Slot and templates are replaced by what they stand for, so one
 * written node may add none, one or many to the output list. A `Use` travels down with the
 * recursion and holds the parameters and the given content of the template being expanded.
 */
#include "platform/screens/ScreenExpander.h"

#include <algorithm>
#include <cctype>

#include "platform/base/ScopeExit.h"
#include "platform/screens/ScreenValue.h"

namespace rz {
namespace {

/// Deeper than any real screen, so only a definition that contains itself gets here.
constexpr int MAX_DEPTH = 100;

/// The parameter's value, or its number times a factor written after a star.
std::string Scaled(const ScreenAttribute& parameter, std::string_view factorText, const ScreenPlace& place) {
    // A value of 8 with the text "*1.5" comes to 12. Without a factor the value need not be a
    // number and passes through unchanged.
    if (factorText.empty()) return parameter.Value;
    const auto number = ParseNumber<float>(parameter.Value), factor = ParseNumber<float>(factorText.substr(1));
    if (!number || !factor || factorText[0] != '*')
        place.Fail(fmt::format("cannot work out {}{}", parameter.Value, factorText));
    return fmt::to_string(*number * *factor);
}

/// Replaces each $name, $(name) or $(name*factor). The value then counts as written where the parameter was given.
ScreenAttribute Substitute(ScreenAttribute attribute, const ScreenNode& parameters) {
    std::string& value = attribute.Value;
    // A copy, because the attribute's place changes with each replacement while errors should
    // still point to where the text was written.
    const ScreenPlace written = attribute.Place;
    for (size_t at = value.find('$'); at != value.npos; at = value.find('$', at)) {
        // Reading one past the last character is allowed on a std::string and gives a null, so a
        // "$" at the end takes the unbracketed way with an empty name.
        const bool isBracketed = value[at + 1] == '(';
        const size_t first = at + (isBracketed ? 2 : 1);
        size_t nameEnd = first;
        while (std::isalnum(static_cast<unsigned char>(value[nameEnd]))) ++nameEnd;
        const size_t end = isBracketed ? value.find(')', first) : nameEnd;
        if (end == value.npos) written.Fail("a bracket is not closed");
        const std::string name = value.substr(first, nameEnd - first);
        const ScreenAttribute* parameter = parameters.Find(name);
        if (!parameter) written.Fail(fmt::format("there is no parameter '{}'", name));
        // In "a $(w*2) b" the "$" is at 2, the name ends at 5 and the bracket closes at 7. The
        // factor text is thus "*2", and six characters are replaced. Without brackets the end is
        // the end of the name, so the factor is empty.
        const std::string replacement = Scaled(*parameter, value.substr(nameEnd, end - nameEnd), written);
        value.replace(at, end - at + (isBracketed ? 1 : 0), replacement);
        attribute.Place = parameter->Place;
        // Continues after the inserted text, so a "$" inside a parameter's value is not replaced
        // in turn.
        at += replacement.size();
    }
    return attribute;
}

// Any text but "false" counts as true, even "0"; empty counts as false.
bool IsTrue(std::string_view value) {
    return !value.empty() && value != "false";
}

/// Attributes given where a template is used win over those of its top element, but conditions must all hold.
void Forward(ScreenAttribute attribute, ScreenNode& top) {
    const bool isCondition = attribute.Name == "visible" || attribute.Name == "enabled";
    if (const ScreenAttribute* own = isCondition ? top.Find(attribute.Name) : nullptr)
        attribute.Value = fmt::format("({}) and ({})", own->Value, attribute.Value);
    top.Set(std::move(attribute));
}

}  // namespace

ScreenExpander::ScreenExpander(const ScreenLibrary& library, Orientation orientation)
    : _Library(library),
      _Orientation(orientation == Orientation::Portrait ? "portrait" : "landscape"),
      _OtherOrientation(orientation == Orientation::Portrait ? "landscape" : "portrait") {}

ScreenNode ScreenExpander::Expand(std::string_view screen) {
    const ScreenNode* written = _Library.FindScreen(screen);
    if (!written) throw Error("there is no screen file {}.xml", screen);
    Nodes nodes;
    Expand(*written, {}, nodes);
    // `Build` and `Include` each take a screen as a single element, so a top node that expands to
    // none or several is refused.
    if (nodes.size() != 1) written->Place.Fail("a screen must come to exactly one element");
    if (!nodes[0].Find("name"))
        nodes[0].Set({"name", std::string(screen.substr(screen.rfind('/') + 1)), written->Place});
    return std::move(nodes[0]);
}

void ScreenExpander::Expand(const ScreenNode& written, const Use& use, Nodes& out, const Attributes& forwarded) {
    // Counts the nesting for the length of this call. Templates, includes and slots all come back
    // through here on the same expander, so a cycle among any of them reaches the limit.
    const ScopedValue depth(_Depth, _Depth + 1);
    if (_Depth > MAX_DEPTH) written.Place.Fail("this contains itself");
    ScreenNode node = Resolve(written, use);
    // Tested after resolving, so conditions can use parameters. An unwanted node ends here, and
    // nothing below it is expanded or checked.
    if (!IsWanted(node, use)) return;
    if (const ScreenAttribute* style = node.Find("style")) {
        // Copied before `Take` removes the attribute that the pointer refers to.
        const ScreenPlace place = style->Place;
        ApplyStyles(node, node.Take("style"), place);
    }

    // Applied after the styles, so what was given at the use of a template wins over both the
    // styles and the top element's own attributes.
    for (const ScreenAttribute& attribute : forwarded) Forward(attribute, node);

    if (node.Kind == "Include") return Include(std::move(node), out);
    // Passes the written node along as well, because its children have to be resolved afresh for
    // each word.
    if (node.Kind == "For") return Repeat(written, node, use, out);
    if (node.Kind == "Slot") {
        const size_t before = out.size();
        for (const ScreenNode& given : use.Content) {
            // Content goes to the slot whose name equals its "slot", so content without one goes
            // to the slot without a name.
            if (given.Get("slot") != node.Get("name")) continue;
            // The content was expanded where the template was used, so it is added as it is. It is
            // copied because another slot of the same name may want it too.
            out.push_back(given);
            out.back().Take("slot");
            // A slot that carries a "slot" itself hands the content on to that slot of the next
            // template.
            if (const ScreenAttribute* onward = node.Find("slot")) out.back().Set(*onward);
        }
        // Nothing was given for this slot, so its own children serve as the default.
        if (out.size() == before) ExpandChildren(written, use, out);
        return;
    }
    // Done before the template is looked up, so the children see the parameters of the place they
    // were written in and not those of the template they are given to.
    ExpandChildren(written, use, node.Children);
    if (const ScreenNode* definition = _Library.FindTemplate(node.Kind, node.Place))
        return Instantiate(*definition, std::move(node), out);
    // A style named like the element applies beneath everything set so far, including the styles
    // asked for by name.
    if (_Library.FindStyle(node.Kind, node.Place)) ApplyStyles(node, node.Kind, node.Place);
    out.push_back(std::move(node));
}

void ScreenExpander::ExpandChildren(const ScreenNode& written, const Use& use, Nodes& out) {
    for (const ScreenNode& child : written.Children) Expand(child, use, out);
}

void ScreenExpander::Instantiate(const ScreenNode& definition, ScreenNode node, Nodes& out) {
    // The attributes of the definition are its parameters, and their values are the defaults.
    Use use{Resolve(definition, {}), std::move(node.Children)};
    for (const ScreenNode& given : use.Content) {
        // Searches the definition as written, so a slot under a condition that turns out false
        // still counts as offered. The lambda takes itself as an argument in order to recurse.
        const auto offers = [&](const auto& self, const ScreenNode& part) -> bool {
            if (part.Kind == "Slot" && part.Get("name") == given.Get("slot")) return true;
            return std::ranges::any_of(part.Children, [&](const ScreenNode& child) { return self(self, child); });
        };
        if (!offers(offers, definition)) given.Place.Fail(fmt::format("<{}> has no slot for this", node.Kind));
    }
    Attributes forwarded;
    for (ScreenAttribute& attribute : node.Attributes) {
        // An attribute named like a parameter replaces its default; all others go on to the
        // template's top element.
        if (use.Parameters.Find(attribute.Name)) {
            use.Parameters.Set(std::move(attribute));
        } else {
            forwarded.push_back(std::move(attribute));
        }
    }
    Expand(definition.Children.front(), use, out, forwarded);
}

void ScreenExpander::Include(ScreenNode node, Nodes& out) {
    // A "folder" brings in all its screens and takes precedence; without it "file" is required.
    const std::vector<std::string> screens =
        node.Find("folder") ? _Library.ScreensIn(node.Get("folder")) : std::vector{node.Require("file")};
    // Both are removed so that the attributes left over are just those to forward to each included
    // screen.
    node.Take("folder");
    node.Take("file");
    for (const std::string& screen : screens) {
        // Adds exactly one node, so the back of the list below is the included screen. It is
        // expanded on its own and sees no parameters from here.
        node.Place.Blame([&] { out.push_back(Expand(screen)); });
        for (const ScreenAttribute& attribute : node.Attributes) Forward(attribute, out.back());
    }
}

void ScreenExpander::Repeat(const ScreenNode& written, const ScreenNode& node, const Use& use, Nodes& out) {
    // A copy, so the loop's parameter ends with the loop, while those from outside stay visible
    // within it.
    Use round = use;
    for (const std::string_view word : Words(node.Require("in"))) {
        round.Parameters.Set({node.Require("each"), std::string(word), node.Place});
        // With two children and "a b" in the list the output holds both children for "a", then
        // both for "b".
        ExpandChildren(written, round, out);
    }
}

ScreenNode ScreenExpander::Resolve(const ScreenNode& written, const Use& use) const {
    ScreenNode node{written.Kind, written.Place, {}, {}};
    std::vector<ScreenAttribute> overrides;
    for (const ScreenAttribute& original : written.Attributes) {
        ScreenAttribute attribute = Substitute(original, use.Parameters);
        // A parameter that was left empty takes its attribute with it.
        const bool isTest = attribute.Name == "if" || attribute.Name == "unless";
        // Only text that became empty through its parameters is dropped; an attribute written
        // empty stays. The two tests stay as well, since empty has a meaning for them: false.
        if (attribute.Value.empty() && !original.Value.empty() && !isTest) continue;
        const size_t dot = attribute.Name.find('.');
        // For "portrait.width" the prefix is "portrait", and in that orientation the attribute
        // becomes "width". A name without a dot has an empty prefix and is kept, as is one with
        // any other prefix.
        const std::string_view prefix = std::string_view(original.Name).substr(0, dot == original.Name.npos ? 0 : dot);
        if (prefix == _Orientation) {
            attribute.Name.erase(0, dot + 1);
            overrides.push_back(std::move(attribute));
        } else if (prefix != _OtherOrientation) {
            node.Attributes.push_back(std::move(attribute));
        }
    }
    // Set last, so the value for the orientation wins over the plain one in whichever order they
    // were written.
    for (ScreenAttribute& attribute : overrides) node.Set(std::move(attribute));
    return node;
}

// Takes each condition off the node as it is read, so that none of them reaches the builder as an
// unknown attribute. All of those present must hold.
bool ScreenExpander::IsWanted(ScreenNode& node, const Use& use) const {
    const std::string only = node.Take("only");
    if (only == _OtherOrientation) return false;
    if (!only.empty() && only != _Orientation) node.Place.Fail("'only' is portrait or landscape");
    // Looks for the attribute first, because a missing "if" means wanted while an empty one means
    // not.
    if (node.Find("if") && !IsTrue(node.Take("if"))) return false;
    if (IsTrue(node.Take("unless"))) return false;
    if (!node.Find("if-slot")) return true;
    const std::string slot = node.Take("if-slot");
    // Holds when the user of the template gave something for that slot, which lets a template
    // leave out the surroundings of an unused one.
    return std::ranges::any_of(use.Content, [&](const ScreenNode& given) { return given.Get("slot") == slot; });
}

// Layers attributes from weak to strong: for "a b" the style b wins over a, and the node's own
// attributes win over both.
void ScreenExpander::ApplyStyles(ScreenNode& node, std::string_view names, const ScreenPlace& place) {
    const ScopedValue depth(_Depth, _Depth + 1);
    if (_Depth > MAX_DEPTH) place.Fail("this style contains itself");
    ScreenNode merged;
    for (const std::string_view name : Words(names)) {
        const ScreenNode* definition = _Library.FindStyle(name, place);
        if (!definition) place.Fail(fmt::format("there is no style '{}'", name));
        // Styles take no parameters, but their orientation prefixes are resolved like those of any
        // node.
        ScreenNode style = Resolve(*definition, {});
        // A style may build on others, which end up beneath its own attributes. The depth count
        // stops one that leads back to itself.
        if (style.Find("style")) ApplyStyles(style, style.Take("style"), definition->Place);
        for (ScreenAttribute& attribute : style.Attributes) merged.Set(std::move(attribute));
    }
    for (ScreenAttribute& attribute : node.Attributes) merged.Set(std::move(attribute));
    node.Attributes = std::move(merged.Attributes);
}

}  // namespace rz
