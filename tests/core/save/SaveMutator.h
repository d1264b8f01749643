#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonValue.h"

namespace rz {

/// Damages a save in the ways that disks, editors and older or newer versions do. Equal seeds give equal damage.
class SaveMutator {
public:
    enum class Kind {
        Cut,
        Garble,
        WrongKind,
        HugeNumber,
        NegativeNumber,
        UnknownName,
        MissingMember,
        DeepNesting,
        Copies
    };
    static constexpr int KINDS = 9;
    static constexpr int SHAPES = 5;
    /// The numbers of the nodes of each shape, by their depth.
    using NodesByShape = std::array<std::map<int, std::vector<int>>, SHAPES>;

    SaveMutator(std::string_view document, std::uint64_t seed);

    struct Mutation {
        Kind Done;
        std::string Document;
    };
    /// A new damaged copy of the document, of each kind in turn.
    Mutation Next();

private:
    enum class Shape { Any, Number, Text, Object, Array };

    /// Copies the tree, with the node numbered `target` (in document order) replaced by what `change` makes of it.
    template <class Change>
    JsonValue Rebuilt(const JsonValue& node, int& number, int target, Change& change);
    /// A random node of that shape, or of any when there is none.
    int PickNode(Shape shape);
    char GarbleByte();
    int Below(int count) { return static_cast<int>(Random() % static_cast<std::uint64_t>(count < 1 ? 1 : count)); }
    std::string Mutated(Kind kind);

    std::string Text;
    JsonValue Tree;
    NodesByShape Shapes;
    std::mt19937_64 Random;
    int Done = 0;
};

}  // namespace rz
