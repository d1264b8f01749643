#pragma once

#include <map>
#include <string>
#include <vector>

#include "Library.h"

namespace rz::art {

/// Writes the markup of one sprite with every piece and palette colour put in its place, so that the same
/// composition comes out differently under another kit or look.
class Expander {
public:
    Expander(const Library& library, std::string look) : _Library(library), _Look(std::move(look)) {}

    std::string Expand(const Composition& composition);
    /// The markup of one piece as the composition would draw it.
    std::string ExpandPiece(const std::string& id, const Composition& composition);
    /// The gradients, patterns and clips that the markup so far refers to.
    [[nodiscard]] const std::string& Definitions() const { return _Definitions; }

private:
    /// What names mean at one place in a drawing.
    struct Scope {
        const Composition* Owner = nullptr;
        /// Later kits hold over earlier ones.
        std::vector<std::string> Kits{Library::BASE_KIT};
        /// Colours set by enclosing elements, which hold over the kits'.
        std::map<std::string, std::string> Palette;
    };

    [[nodiscard]] Scope ScopeOf(const Composition& composition) const;
    [[nodiscard]] Scope Narrow(Scope scope, pugi::xml_node element) const;
    template <typename Value>
    const Value* Find(std::map<std::string, Value> Kit::*table, const std::string& key, const Scope& scope) const;
    [[nodiscard]] std::string Colour(const std::string& name, const Scope& scope, int depth = 0) const;
    std::string Define(const std::string& id, const Scope& scope);
    std::string Resolve(const std::string& value, const Scope& scope);

    void WriteElement(pugi::xml_node element, const Scope& outer, std::string& out);
    void WriteAttributes(pugi::xml_node element, const Scope& scope, std::string& out);
    void WriteReference(const std::string& href, const Scope& scope, std::string& out);

    const Library& _Library;
    std::string _Look;
    std::string _Definitions;
    std::map<std::string, size_t> _DefinitionNumbers;
    int _Depth = 0;
};

}  // namespace rz::art
