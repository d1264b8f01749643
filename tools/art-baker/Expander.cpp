/*
 * Writes a composition's XML out as plain SVG markup in which references are replaced by what they
 * stand for. Uses become groups around the piece or sprite they name, colour calls become values,
 * and definition calls point to numbered entries gathered on the side. A scope travels down the
 * tree with the kits and colours in force, and each element may narrow it for itself and its
 * children. The definitions and their numbers build up over the calls on one expander, so they are
 * complete after the last expansion.
 */
#include "Expander.h"

#include "Support.h"

namespace rz::art {
namespace {

/// References nested deeper than this can only be a circle.
constexpr int MAX_DEPTH = 40;
constexpr std::string_view COLOUR_CALL = "var(";
constexpr std::string_view DEFINITION_CALL = "url(#";

// The value must be the call and nothing more, since its last character is dropped as the closing
// bracket: `var(roof)` gives `roof`.
std::string ArgumentOf(std::string_view call, const std::string& value) {
    return value.substr(call.size(), value.size() - call.size() - 1);
}

bool IsUse(pugi::xml_node element) {
    return std::string_view(element.name()) == "use";
}

/// Whether the attribute speaks to the baker rather than to the painter.
bool IsDirection(pugi::xml_node element, std::string_view name) {
    // Ids stay out because a piece that is used twice would bring the same id twice; `Define`
    // hands out its own.
    if (name == "id" || name == "style" || name.starts_with("data-")) return true;
    return IsUse(element) && (name == "href" || name == "x" || name == "y" || name == "transform");
}

}  // namespace

std::string Expander::Expand(const Composition& composition) {
    const Scope scope = ScopeOf(composition);
    std::string out;
    WriteElement(composition.Node, scope, out);
    // The groups around a composition lend it their attributes, such as an outline common to a sheet.
    const pugi::xml_node root = composition.Node.root().first_child();
    // Goes from the inside out, so the outermost group ends up as the outermost wrapper. Groups
    // without attributes to write add none.
    for (pugi::xml_node group = composition.Node.parent(); group != root; group = group.parent()) {
        std::string attributes;
        WriteAttributes(group, scope, attributes);
        if (!attributes.empty()) out = fmt::format("<g{}>{}</g>", attributes, out);
    }
    return out;
}

std::string Expander::ExpandPiece(const std::string& id, const Composition& composition) {
    std::string out;
    // `ScopeOf` stops at the composition's parent, so its own kits and colours are added here;
    // `Expand` gets them through `WriteElement`.
    WriteReference("#" + id, Narrow(ScopeOf(composition), composition.Node), out);
    return out;
}

Expander::Scope Expander::ScopeOf(const Composition& composition) const {
    std::vector<pugi::xml_node> ancestors;
    for (pugi::xml_node node = composition.Node.parent(); node; node = node.parent()) ancestors.push_back(node);
    Scope scope;
    scope.Owner = &composition;
    scope.Kits.push_back(composition.Sheet);
    // Runs from the root inwards, because later kits and colours win over earlier ones. The
    // sheet's own kit is thus the weakest, and the variant comes after those of the ancestors.
    for (auto node = ancestors.rbegin(); node != ancestors.rend(); ++node) scope = Narrow(std::move(scope), *node);
    if (!composition.Variant.empty()) scope.Kits.push_back(composition.Variant);
    return scope;
}

// Works on a copy, so siblings of the element keep the outer scope. Kits go first, so that the
// colours below can refer to them.
Expander::Scope Expander::Narrow(Scope scope, pugi::xml_node element) const {
    for (const std::string& kit : Split(element.attribute("data-kit").value())) {
        if (!_Library.FindKit(kit)) Fail("no kit {}", kit);
        scope.Kits.push_back(kit);
    }
    for (const auto& [name, value] : ReadPalette(element)) {
        // Calls are resolved at once, against the scope as it stands: `roof: var(roof)` takes the
        // outer roof instead of referring to itself.
        scope.Palette[name] = value.starts_with(COLOUR_CALL) ? Colour(ArgumentOf(COLOUR_CALL, value), scope) : value;
    }
    return scope;
}

// Searches from the last kit to the first. With kits A and B the order is B in the look, A in the
// look, B plain, A plain. The result points into the library's kit and is null when no kit has the
// key.
template <typename Value>
const Value* Expander::Find(std::map<std::string, Value> Kit::*table, const std::string& key,
                            const Scope& scope) const {
    // Whatever any kit has for the look comes before everything plain.
    for (const std::string& look : {_Look, std::string()}) {
        for (auto name = scope.Kits.rbegin(); name != scope.Kits.rend(); ++name) {
            const Kit* kit = _Library.FindKit(*name, look);
            if (!kit) continue;
            if (const auto found = (kit->*table).find(key); found != (kit->*table).end()) return &found->second;
        }
    }
    return nullptr;
}

std::string Expander::Colour(const std::string& name, const Scope& scope, int depth) const {
    if (depth > MAX_DEPTH) Fail("the colour {} refers to itself", name);
    const auto own = scope.Palette.find(name);
    const std::string* colour = own != scope.Palette.end() ? &own->second : Find(&Kit::Palette, name, scope);
    if (!colour) Fail("no colour {}", name);
    // A kit's colour may call another, which is looked up in the scope of the user, so a palette
    // set there also recolours what builds on it. Colours in the scope are already resolved, so
    // circles can come only from kits.
    return colour->starts_with(COLOUR_CALL) ? Colour(ArgumentOf(COLOUR_CALL, *colour), scope, depth + 1) : *colour;
}

std::string Expander::Define(const std::string& id, const Scope& scope) {
    std::string markup;
    WriteReference("#" + id, scope, markup);
    // Equal markup shares one number, while the same piece in other colours is different markup
    // and gets its own. Nested definitions were entered while the markup was written, so the size
    // is still a free number.
    const auto [entry, isNew] = _DefinitionNumbers.emplace(markup, _DefinitionNumbers.size());
    // The id goes in right after the tag name, where the first space or bracket stands. The map
    // keeps its copy without the id, or no later markup would match it.
    if (isNew) _Definitions += markup.insert(markup.find_first_of(" >"), fmt::format(" id=\"d{}\"", entry->second));
    return fmt::format("url(#d{})", entry->second);
}

std::string Expander::Resolve(const std::string& value, const Scope& scope) {
    if (value.starts_with(COLOUR_CALL)) return Colour(ArgumentOf(COLOUR_CALL, value), scope);
    if (value.starts_with(DEFINITION_CALL)) return Define(ArgumentOf(DEFINITION_CALL, value), scope);
    return value;
}

void Expander::WriteElement(pugi::xml_node element, const Scope& outer, std::string& out) {
    if (element.type() == pugi::node_pcdata) {
        // Parsing has decoded the text, so printing it through pugixml escapes characters such as
        // & again.
        std::ostringstream escaped;
        element.print(escaped, "", pugi::format_raw);
        out += escaped.str();
        return;
    }
    const pugi::xml_attribute only = element.attribute("data-look");
    // Leaves out the element and everything below it in other looks. The plain look goes by
    // `human` here.
    if (only && only.value() != (_Look.empty() ? std::string("human") : _Look)) return;

    const bool narrows = element.attribute("data-kit") || element.attribute("style");
    const Scope narrowed = narrows ? Narrow(outer, element) : Scope{};
    const Scope& scope = narrows ? narrowed : outer;
    if (IsUse(element) && std::string_view(element.parent().name()) == "clipPath") {
        // A clip takes shapes but no groups.
        WriteReference(element.attribute("href").value(), scope, out);
        return;
    }
    const char* tag = IsUse(element) ? "g" : element.name();
    out += fmt::format("<{}", tag);
    WriteAttributes(element, scope, out);
    out += '>';
    if (IsUse(element)) WriteReference(element.attribute("href").value(), scope, out);
    // Children of a use follow the piece, so they are drawn on top of it.
    for (const pugi::xml_node child : element.children()) WriteElement(child, scope, out);
    out += fmt::format("</{}>", tag);
}

void Expander::WriteAttributes(pugi::xml_node element, const Scope& scope, std::string& out) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (IsDirection(element, attribute.name())) continue;
        out += fmt::format(" {}=\"{}\"", attribute.name(), Resolve(attribute.value(), scope));
    }
    if (IsUse(element)) {
        // Stands in for the placement a use would have had: x 10 and y 5 give `scale(1)
        // translate(10 5)`. The shift comes after the element's own transform, as SVG orders it,
        // and `scale(1)` changes nothing.
        out += fmt::format(" transform=\"{} translate({} {})\"", element.attribute("transform").as_string("scale(1)"),
                           element.attribute("x").as_string("0"), element.attribute("y").as_string("0"));
    }
}

void Expander::WriteReference(const std::string& href, const Scope& scope, std::string& out) {
    if (!href.starts_with('#')) Fail("the reference \"{}\" does not start with #", href);
    // Counts the references open at the moment, not the total: pieces side by side do not add up,
    // as each takes its count back at the end.
    if (++_Depth > MAX_DEPTH) Fail("{} contains itself", href);
    const std::string id = scope.Owner->Specify(href.substr(1));
    if (const pugi::xml_node* piece = Find(&Kit::Pieces, id, scope)) {
        WriteElement(*piece, scope, out);
    } else if (const auto other = _Library.Compositions().find(id); other != _Library.Compositions().end()) {
        // A sprite is expanded in its own scope, so the colours and kits of the user do not reach
        // it, unlike a piece. A piece wins over a sprite with the same id.
        out += Expand(other->second);
    } else {
        Fail("no piece or sprite {}", id);
    }
    --_Depth;
}

}  // namespace rz::art
