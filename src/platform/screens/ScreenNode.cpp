/*
 * Turns XML text into a tree of ScreenNodes that own their strings and know their file and line,
 * and gives access to their attributes. ParseScreenFile lets pugixml parse the text, then
 * XmlReader copies the result and turns offsets into lines. Pointers, references and views from
 * Find, Get and Require point into the node, so they must not be used after Set or Take has
 * changed its attributes.
 */
#include "platform/screens/ScreenNode.h"

#include <algorithm>
#include <pugixml.hpp>

namespace rz {
namespace {

class XmlReader {
public:
    // The file name is shared by the places made here, so it lives on in the nodes after the
    // reader is gone.
    XmlReader(const std::string& fileName, std::string_view xml) : _File(std::make_shared<std::string>(fileName)) {
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1))
            _LineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }

    [[nodiscard]] ScreenPlace PlaceAt(std::ptrdiff_t offset) const {
        return {_File, 1 + static_cast<int>(std::ranges::lower_bound(_LineEnds, offset) - _LineEnds.begin())};
    }

    [[nodiscard]] std::vector<ScreenNode> ChildrenOf(pugi::xml_node parent) const {
        std::vector<ScreenNode> nodes;
        for (const pugi::xml_node child : parent) {
            const ScreenPlace place = PlaceAt(child.offset_debug());
            // The default parse options drop comments and blank text, so what arrives here besides
            // elements is real text or CDATA.
            if (child.type() != pugi::node_element) place.Fail("loose text; words belong in a text attribute");
            ScreenNode& node = nodes.emplace_back(ScreenNode{child.name(), place, {}, ChildrenOf(child)});
            for (const pugi::xml_attribute attribute : child.attributes()) {
                // pugixml accepts a repeated attribute, so it is refused here; Find and Take would
                // see only the first.
                if (node.Find(attribute.name())) place.Fail(fmt::format("'{}' is given twice", attribute.name()));
                node.Attributes.push_back({attribute.name(), attribute.value(), place});
            }
        }
        return nodes;
    }

private:
    std::shared_ptr<const std::string> _File;
    std::vector<std::ptrdiff_t> _LineEnds;
};

}  // namespace

const ScreenAttribute* ScreenNode::Find(std::string_view name) const {
    for (const ScreenAttribute& attribute : Attributes) {
        if (attribute.Name == name) return &attribute;
    }
    return nullptr;
}

// An absent attribute and an empty one look alike here; use Find to tell them apart.
std::string_view ScreenNode::Get(std::string_view name) const {
    const ScreenAttribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->Value) : std::string_view();
}

const std::string& ScreenNode::Require(std::string_view name) const {
    const ScreenAttribute* attribute = Find(name);
    if (!attribute) Place.Fail(fmt::format("<{}> needs '{}'", Kind, name));
    return attribute->Value;
}

void ScreenNode::Set(ScreenAttribute attribute) {
    // The later one goes last, so that "width" given at a use wins over "size" given in a style.
    Take(attribute.Name);
    Attributes.push_back(std::move(attribute));
}

std::string ScreenNode::Take(std::string_view name) {
    const ScreenAttribute* attribute = Find(name);
    if (!attribute) return {};
    std::string value = attribute->Value;
    // The pointer's distance from the start is the index; erasing keeps the order of the rest,
    // which Set relies on.
    Attributes.erase(Attributes.begin() + (attribute - Attributes.data()));
    return value;
}

std::vector<ScreenNode> ParseScreenFile(const std::string& fileName, std::string_view xml) {
    const XmlReader reader(fileName, xml);
    pugi::xml_document document;
    // parse_fragment allows several top-level elements, or none, where a plain document needs a
    // single root.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result) reader.PlaceAt(result.offset).Fail(result.description());
    return reader.ChildrenOf(document);
}

}  // namespace rz
