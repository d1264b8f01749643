#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace rz::art {

/// Named pieces and colours that compositions draw from.
struct Kit {
    std::map<std::string, pugi::xml_node> Pieces;
    std::map<std::string, std::string> Palette;
};

/// A drawing that becomes one or more sprites.
struct Composition {
    pugi::xml_node Node;
    /// The file's path below the art folder, which is also the name of the file's own kit.
    std::string Sheet;
    /// The kit that takes the place of `*` and holds over the drawing's own kits; empty for most drawings.
    std::string Variant;

    /// The name with the variant in place of its `*`.
    [[nodiscard]] std::string Specify(std::string name) const;
    /// An attribute of the node, or of the nearest ancestor that has it.
    [[nodiscard]] std::string Setting(const char* name, const std::string& fallback = {}) const;
};

/// The `--name: value` declarations of an element's style.
std::map<std::string, std::string> ReadPalette(pugi::xml_node element);

/// Every SVG file of the art folder, indexed.
class Library {
public:
    /// The kit that every composition may draw from: the unnamed definitions in `kit/`.
    static constexpr const char* BASE_KIT = "base";

    explicit Library(const std::filesystem::path& folder);

    [[nodiscard]] const std::map<std::string, Composition>& Compositions() const { return _Compositions; }
    /// The kit of a name for a look ("" is the plain one), or null.
    [[nodiscard]] const Kit* FindKit(const std::string& name, const std::string& look = {}) const;

private:
    void ReadFile(const std::filesystem::path& file, const std::string& sheet);
    void ReadKit(pugi::xml_node definitions, const std::string& defaultName);
    void ReadCompositions(pugi::xml_node parent, const std::string& sheet);
    void AddComposition(Composition composition);

    std::list<pugi::xml_document> _Documents;
    std::map<std::pair<std::string, std::string>, Kit> _Kits;
    std::map<std::string, Composition> _Compositions;
};

}  // namespace rz::art
