/*
 * Indexes a folder tree of SVG files for lookup by name. The constructor reads the files in path
 * order; in each, the `defs` directly below the root fill kits, keyed by name and look, and
 * elements with an id outside any `defs` become compositions. Kits and compositions hold node
 * handles that point into the documents kept here, so they are valid only as long as the library
 * lives. Malformed files, bad styles and duplicate names throw, with the path of the file put
 * before the message.
 */
#include "Library.h"

#include <set>

#include "Support.h"

namespace rz::art {

// Only the first `*` is replaced: with the variant `red`, `flag-*` becomes `flag-red`, and with an
// empty variant `flag-`.
std::string Composition::Specify(std::string name) const {
    const size_t star = name.find('*');
    return star == std::string::npos ? name : name.replace(star, 1, Variant);
}

std::string Composition::Setting(const char* name, const std::string& fallback) const {
    for (pugi::xml_node node = Node; node; node = node.parent()) {
        // Presence counts, not content: an empty attribute ends the walk and hides the value of an
        // ancestor.
        if (const pugi::xml_attribute attribute = node.attribute(name)) return attribute.value();
    }
    return fallback;
}

std::map<std::string, std::string> ReadPalette(pugi::xml_node element) {
    std::map<std::string, std::string> palette;
    const pugi::xml_attribute style = element.attribute("style");
    if (!style) return palette;
    std::string declarations = style.value();
    // White space goes everywhere, also inside values, so `--roof: #a00` is read as `--roof:#a00`.
    // The keys keep their two dashes.
    std::erase_if(declarations, [](unsigned char c) { return std::isspace(c); });
    std::istringstream stream(declarations);
    for (std::string declaration; std::getline(stream, declaration, ';');) {
        const size_t colon = declaration.find(':');
        if (!declaration.starts_with("--") || colon == std::string::npos) {
            Fail("a style may only set palette entries, not \"{}\"", declaration);
        }
        palette[declaration.substr(0, colon)] = declaration.substr(colon + 1);
    }
    return palette;
}

Library::Library(const std::filesystem::path& folder) {
    // The set sorts the paths, so that the result does not depend on the order in which the file
    // system lists them.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    for (const auto& file : files) {
        try {
            ReadFile(file, file.lexically_relative(folder).generic_string());
        } catch (const std::runtime_error& error) {
            Fail("{}: {}", file.string(), error.what());
        }
    }
}

const Kit* Library::FindKit(const std::string& name, const std::string& look) const {
    const auto found = _Kits.find({name, look});
    return found == _Kits.end() ? nullptr : &found->second;
}

void Library::ReadFile(const std::filesystem::path& file, const std::string& sheet) {
    // A list never moves its elements, so nodes handed out earlier stay valid while more documents
    // are added.
    pugi::xml_document& document = _Documents.emplace_back();
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) Fail("{} at byte {}", result.description(), result.offset);
    for (const pugi::xml_node definitions : document.document_element().children("defs")) {
        ReadKit(definitions, sheet.starts_with("kit/") ? BASE_KIT : sheet);
    }
    ReadCompositions(document.document_element(), sheet);
}

void Library::ReadKit(pugi::xml_node definitions, const std::string& defaultName) {
    const std::string name = definitions.attribute("data-name").as_string(defaultName.c_str());
    // Definitions with the same name and look share one kit, even across files. Merging keeps a
    // colour that is already there, so the first file in path order wins, whereas a repeated piece
    // id fails.
    Kit& kit = _Kits[{name, definitions.attribute("data-look").value()}];
    kit.Palette.merge(ReadPalette(definitions));
    for (const pugi::xml_node piece : definitions.children()) {
        const std::string id = piece.attribute("id").value();
        if (!kit.Pieces.emplace(id, piece).second) Fail("the kit {} has two pieces \"{}\"", name, id);
    }
}

void Library::ReadCompositions(pugi::xml_node parent, const std::string& sheet) {
    for (const pugi::xml_node node : parent.children()) {
        if (std::string_view(node.name()) == "defs") continue;
        // An element with an id is taken whole, and ids inside it make no compositions of their
        // own. Groups without one are searched, and their attributes still reach the drawings
        // below through `Setting`.
        if (node.attribute("id")) {
            AddComposition({node, sheet, {}});
        } else {
            ReadCompositions(node, sheet);
        }
    }
}

void Library::AddComposition(Composition composition) {
    std::vector<std::string> variants = Split(composition.Setting("data-each"));
    // Without variants one round must still run, or a plain drawing would never be added.
    if (variants.empty()) variants.emplace_back();
    for (const std::string& variant : variants) {
        composition.Variant = variant;
        const std::string name = composition.Specify(composition.Node.attribute("id").value());
        // The composition is copied in, so the next round may change `Variant`. An id without `*`
        // under two variants yields the same name twice and fails here.
        const auto [entry, isNew] = _Compositions.emplace(name, composition);
        if (!isNew) Fail("{} is already drawn in {}", name, entry->second.Sheet);
    }
}

}  // namespace rz::art
