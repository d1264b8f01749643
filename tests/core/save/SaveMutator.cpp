/*
 * Turns one valid save into an endless, repeatable series of damaged ones. The constructor keeps
 * the document as raw text and as a parsed tree, and numbers the tree's nodes once. Two kinds of
 * damage work on the bytes of the text; the others pick a node number, rebuild the tree with that
 * node changed and write it out as JSON. Neither text nor tree is altered after that, so damage
 * does not add up from call to call. All draws come from one generator, so their order is part of
 * what a seed means.
 */
#include "core/save/SaveMutator.h"

#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "platform/json/JsonWriter.h"

namespace rz {
namespace {

using Int = std::int64_t;

/// Nesting around the parser's limit, and far beyond it.
constexpr std::array NESTING_DEPTHS{30, JsonValue::MAX_DEPTH - 2, JsonValue::MAX_DEPTH, 200, 5'000};
constexpr int MOST_GARBLED_SPOTS = 8;
constexpr int LONGEST_GARBLE = 16;

/// Bytes that end or break a token.
constexpr std::string_view GARBLE_BYTES = "\"{}[],:\\0-e\xff";

std::string Written(const JsonValue& tree) {
    JsonWriter writer;
    writer.WriteValue(tree);
    return writer.Finish();
}

/// Numbers the nodes in document order, and lists the numbers of each shape by depth.
void Number(const JsonValue& node, int depth, int& next, SaveMutator::NodesByShape& shapes) {
    // Taken before the children: in {"a": [5], "b": 6} the root is 0, the array 1, the 5 is 2 and
    // the 6 is 3. `Rebuilt` counts in the same order, so the two must change together.
    const int number = next++;
    // The shapes are bare indices because `Shape` is private to the class; 0 to 4 must match its
    // order. A depth gets an entry only along with its first node, so no list is empty, which
    // `PickNode` needs.
    const auto list = [&](int shape) { shapes[static_cast<size_t>(shape)][depth].push_back(number); };
    list(0);
    const auto& raw = node.Raw();
    if (std::holds_alternative<Int>(raw) || std::holds_alternative<double>(raw)) list(1);
    if (node.IsText()) list(2);
    if (node.IsObject()) {
        list(3);
        for (const auto& [name, value] : node.Members()) Number(value, depth + 1, next, shapes);
    }
    if (node.IsArray()) {
        list(4);
        for (const JsonValue& item : node.Items()) Number(item, depth + 1, next, shapes);
    }
}

}  // namespace

SaveMutator::SaveMutator(std::string_view document, std::uint64_t seed)
    : Text(document), Tree(JsonValue::Parse(document)), Random(seed) {
    int next = 0;
    Number(Tree, 0, next, Shapes);
}

SaveMutator::Mutation SaveMutator::Next() {
    // `KINDS` must match the enum: the ninth call gives Copies, the tenth a Cut again.
    const auto kind = static_cast<Kind>(Done++ % KINDS);
    return {kind, Mutated(kind)};
}

template <class Change>
JsonValue SaveMutator::Rebuilt(const JsonValue& node, int& number, int target, Change& change) {
    // Past the target the numbers no longer matter.
    if (number > target) return node;
    // Once the target is met the count stands at target + 1, so the check above copies all that
    // follows whole.
    if (number++ == target) return change(node);
    if (node.IsObject()) {
        JsonValue::Object members;
        for (const auto& [name, value] : node.Members())
            members.emplace_back(name, Rebuilt(value, number, target, change));
        return JsonValue(std::move(members));
    }
    if (node.IsArray()) {
        JsonValue::Array items;
        for (const JsonValue& item : node.Items()) items.push_back(Rebuilt(item, number, target, change));
        return JsonValue(std::move(items));
    }
    return node;
}

char SaveMutator::GarbleByte() {
    return GARBLE_BYTES[static_cast<size_t>(Below(static_cast<int>(GARBLE_BYTES.size())))];
}

int SaveMutator::PickNode(Shape shape) {
    const auto& found = Shapes[static_cast<size_t>(shape)];
    // The list of any shape holds at least the root. Because of this fallback, a change below can
    // be handed a node of another shape than it asked for.
    const auto& byDepth = found.empty() ? Shapes[0] : found;
    // A depth first, so that the few members near the top are hit as often as the many cells of the islands.
    auto depth = byDepth.begin();
    // With 2 nodes at depth 1 and 1,000 at depth 4, each depth gets half of the draws, so each of
    // the 2 gets a quarter.
    std::advance(depth, Below(static_cast<int>(byDepth.size())));
    const std::vector<int>& candidates = depth->second;
    return candidates[static_cast<size_t>(Below(static_cast<int>(candidates.size())))];
}

std::string SaveMutator::Mutated(Kind kind) {
    if (kind == Kind::Cut) return Text.substr(0, static_cast<size_t>(Below(static_cast<int>(Text.size()))));
    if (kind == Kind::Garble) {
        std::string garbled = Text;
        for (int spot = Below(MOST_GARBLED_SPOTS) + 1; spot > 0; --spot) {
            const auto at = static_cast<size_t>(Below(static_cast<int>(garbled.size())));
            switch (Below(3)) {
                case 0: garbled[at] = static_cast<char>(Below(256)); break;
                // Removes 1 to 16 bytes; `erase` stops at the end of the text when fewer are left.
                case 1: garbled.erase(at, static_cast<size_t>(Below(LONGEST_GARBLE) + 1)); break;
                default: garbled.insert(garbled.begin() + static_cast<std::ptrdiff_t>(at), GarbleByte());
            }
        }
        return garbled;
    }

    Shape shape = Shape::Any;
    std::function<JsonValue(const JsonValue&)> change;
    switch (kind) {
        case Kind::WrongKind:
            change = [this](const JsonValue&) {
                const std::array<JsonValue::Content, 7> kinds{
                    nullptr, true, std::string("x"), Int{7}, 1.5, JsonValue::Array{}, JsonValue::Object{}};
                return JsonValue(kinds[static_cast<size_t>(Below(kinds.size()))]);
            };
            break;
        case Kind::HugeNumber:
            shape = Shape::Number;
            change = [this](const JsonValue&) {
                // The edges of the types that a reader may convert to: the 64-bit limits, the
                // largest 32-bit int and one more, 2^32, whose low 32 bits are zero, doubles near
                // their limit, one too large for a float and a subnormal one.
                const std::array<JsonValue::Content, 9> huge{std::numeric_limits<Int>::max(),
                                                             std::numeric_limits<Int>::min(),
                                                             Int{2'147'483'647},
                                                             Int{2'147'483'648},
                                                             Int{4'294'967'296},
                                                             1e308,
                                                             -1e308,
                                                             3.5e38,
                                                             1e-320};
                return JsonValue(huge[static_cast<size_t>(Below(huge.size()))]);
            };
            break;
        case Kind::NegativeNumber:
            shape = Shape::Number;
            change = [this](const JsonValue& node) {
                if (Below(2) == 0) return JsonValue(Below(2) == 0 ? Int{-1} : Int{-2'147'483'648});
                // The remainder keeps the negation from overflowing at the lowest Int, and the 1
                // makes zero negative too: 0 gives -1, and 12'345'678 gives -345'679.
                if (const auto* whole = std::get_if<Int>(&node.Raw())) return JsonValue(Int{-(*whole % 1'000'000) - 1});
                return JsonValue(-node.As<double>() - 0.5);
            };
            break;
        case Kind::UnknownName:
            shape = Below(2) == 0 ? Shape::Text : Shape::Number;
            change = [this](const JsonValue& node) {
                if (node.IsText()) {
                    const std::array<std::string, 4> names{"NoSuchName", "", "\xff\xfe", std::string(5000, 'a')};
                    return JsonValue(names[static_cast<size_t>(Below(names.size()))]);
                }
                const std::array<Int, 4> values{9999, 255, 65'536, 123'456'789};
                return JsonValue(values[static_cast<size_t>(Below(values.size()))]);
            };
            break;
        case Kind::MissingMember:
            shape = Shape::Object;
            change = [this](const JsonValue& node) {
                if (!node.IsObject() || node.Members().empty()) return JsonValue();
                JsonValue::Object members = node.Members();
                members.erase(members.begin() + Below(static_cast<int>(members.size())));
                return JsonValue(std::move(members));
            };
            break;
        case Kind::DeepNesting:
            change = [this](const JsonValue& node) {
                JsonValue nested = node;
                const bool inObjects = Below(2) == 0;
                // Each turn wraps the result of the last, so the node ends up innermost. The
                // wrappers add to the node's own depth: MAX_DEPTH - 2 of them around a node at
                // depth 3 put it at MAX_DEPTH + 1.
                for (int depth = NESTING_DEPTHS[static_cast<size_t>(Below(NESTING_DEPTHS.size()))]; depth > 0; --depth)
                    nested = inObjects ? JsonValue(JsonValue::Object{{"a", std::move(nested)}})
                                       : JsonValue(JsonValue::Array{std::move(nested)});
                return nested;
            };
            break;
        default:
            shape = Shape::Array;
            change = [this](const JsonValue& node) {
                if (!node.IsArray()) return JsonValue(JsonValue::Array{node, node});
                JsonValue::Array items;
                // Two times in three each item is doubled in place, [1, 2] to [1, 1, 2, 2];
                // otherwise the array is emptied.
                if (Below(3) > 0) {
                    for (const JsonValue& item : node.Items()) items.insert(items.end(), 2, item);
                }
                return JsonValue(std::move(items));
            };
    }
    // The change runs inside `Rebuilt`, so its draws come after those of `PickNode`.
    int number = 0;
    return Written(Rebuilt(Tree, number, PickNode(shape), change));
}

}  // namespace rz
