/*
 * Sorts the elements of parsed screen files into screens, templates, styles, colours and glyphs,
 * and finds them again by name. AddFolder hands its files to AddFile, which keeps the screen and
 * passes the definitions to Define with an owner: the file's name if it holds a screen, else the
 * empty string. Find relies on the same owner to prefer a screen's own style or template to a
 * shared one. Mistakes in the files throw, while an unknown name gives null or nullopt and is left
 * to the caller.
 */
#include "platform/screens/ScreenLibrary.h"

#include <algorithm>

namespace rz {
namespace {

// A new kind of definition must be added here as well as in Define, or it would be stored as a
// screen.
bool IsScreen(const ScreenNode& node) {
    return node.Kind != "Color" && node.Kind != "Glyph" && node.Kind != "Style" && node.Kind != "Template";
}

char32_t CodePoint(const ScreenNode& glyph) {
    const std::string& code = glyph.Require("code");
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so the end is checked too:
    // "e900" gives 0xE900, but "41g" would otherwise pass as 0x41.
    if (error != std::errc() || end != code.data() + code.size()) glyph.Place.Fail("a glyph's code is hexadecimal");
    return value;
}

}  // namespace

void ScreenLibrary::AddFolder(const FilePath& folder) {
    for (const FilePath& file : Files::ListTree(folder, ".xml"))
        AddFile(file.lexically_relative(folder).replace_extension().generic_string(), Files::Read(file));
}

void ScreenLibrary::AddFile(const std::string& name, std::string_view xml) {
    const std::string fileName = name + ".xml";
    std::vector<ScreenNode> nodes = ParseScreenFile(fileName, xml);
    // Settled before the loop, because definitions may stand above the screen that owns them.
    const std::string owner = std::ranges::any_of(nodes, IsScreen) ? fileName : "";
    for (ScreenNode& node : nodes) {
        if (!IsScreen(node)) {
            Define(std::move(node), owner);
        } else if (!_Screens.try_emplace(name, std::move(node)).second) {
            // try_emplace leaves the node unmoved when the name is taken, so its place can still
            // be read.
            node.Place.Fail("a file holds only one screen");
        }
    }
}

void ScreenLibrary::Define(ScreenNode node, const std::string& owner) {
    // Both are copies: the node is moved away before the last check needs its place, and Take
    // erases the text that Require refers to.
    const ScreenPlace place = node.Place;
    const std::string name = node.Require("name");
    node.Take("name");
    bool isNew = false;
    if (node.Kind == "Color") {
        const std::optional<Color> color = Color::Parse(node.Require("value"));
        if (!color) place.Fail("a colour is written #rrggbb or #rrggbbaa");
        isNew = _Colors.emplace(name, *color).second;
    } else if (node.Kind == "Glyph") {
        isNew = _Glyphs.emplace(name, CodePoint(node)).second;
    } else if (node.Kind == "Style") {
        // Duplicates count per owner, so a screen's file may reuse the name of a shared style, but
        // two files without screens may not define the same one.
        isNew = _Styles[name].emplace(owner, std::move(node)).second;
    } else {
        if (node.Children.size() != 1) place.Fail("a template holds exactly one element");
        isNew = _Templates[name].emplace(owner, std::move(node)).second;
    }
    if (!isNew) place.Fail(fmt::format("'{}' is defined twice", name));
}

const ScreenNode* ScreenLibrary::FindScreen(std::string_view name) const {
    const auto found = _Screens.find(name);
    return found == _Screens.end() ? nullptr : &found->second;
}

std::vector<std::string> ScreenLibrary::ScreensIn(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& [name, screen] : _Screens) {
        // The last slash must come right after the folder: for "menus", "menus/Main" fits, while
        // "menus/sub/A" and "menus2/A" do not.
        if (name.starts_with(folder) && name.rfind('/') == folder.size()) names.push_back(name);
    }
    return names;
}

const ScreenNode* ScreenLibrary::Find(const Definitions& definitions, std::string_view name,
                                      const ScreenPlace& usedAt) {
    const auto byOwner = definitions.find(name);
    if (byOwner == definitions.end()) return nullptr;
    // Matches because the owner and the places of a file's nodes are made from the same file name.
    // The place must have a file, as it is dereferenced unchecked.
    auto found = byOwner->second.find(*usedAt.File);
    if (found == byOwner->second.end()) found = byOwner->second.find(std::string_view());
    return found == byOwner->second.end() ? nullptr : &found->second;
}

const ScreenNode* ScreenLibrary::FindTemplate(std::string_view name, const ScreenPlace& usedAt) const {
    return Find(_Templates, name, usedAt);
}

const ScreenNode* ScreenLibrary::FindStyle(std::string_view name, const ScreenPlace& usedAt) const {
    return Find(_Styles, name, usedAt);
}

std::optional<Color> ScreenLibrary::FindColor(std::string_view name) const {
    const auto found = _Colors.find(name);
    return found == _Colors.end() ? std::nullopt : std::optional(found->second);
}

std::optional<char32_t> ScreenLibrary::FindGlyph(std::string_view name) const {
    const auto found = _Glyphs.find(name);
    return found == _Glyphs.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace rz
