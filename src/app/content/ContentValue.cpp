/*
 * Converts TOML text into a tree of `ContentValue`s that remember where they were written. `Parse`
 * runs the toml++ parser, and `Convert` and `MembersInWrittenOrder` call each other down the tree.
 * All values of one text share a single file name, which `Fail` joins with the value's line.
 * Syntax errors are rethrown in the same "file:line:" form.
 */
#include "app/content/ContentValue.h"

#include <toml++/toml.h>

#include <algorithm>

#include "platform/base/Error.h"

namespace rz {
namespace {

using FileName = std::shared_ptr<const std::string>;

ContentValue Convert(const toml::node& node, std::string key, const FileName& file);

std::vector<ContentValue> MembersInWrittenOrder(const toml::table& table, const FileName& file) {
    std::vector<std::pair<const toml::key*, const toml::node*>> members;
    for (const auto& [key, node] : table) members.emplace_back(&key, &node);
    // A toml++ table iterates in the order of its keys, so "b = 1" before "a = 2" would come out
    // as a, b. Sorting by source position restores b, a, on which the order of the records relies.
    std::ranges::stable_sort(
        members, [](const auto& a, const auto& b) { return a.first->source().begin < b.first->source().begin; });

    std::vector<ContentValue> values;
    values.reserve(members.size());
    for (const auto& [key, node] : members) values.push_back(Convert(*node, std::string(key->str()), file));
    return values;
}

ContentValue Convert(const toml::node& node, std::string key, const FileName& file) {
    // A table keeps the default `Data`; the other kinds set theirs below.
    ContentValue value{std::move(key), {}, {}, file, static_cast<int>(node.source().begin.line)};
    if (const toml::table* table = node.as_table()) {
        value.Children = MembersInWrittenOrder(*table, file);
    } else if (const toml::array* array = node.as_array()) {
        value.Data = ContentValue::Array{};
        // Elements of an array have no name, so their key is empty.
        for (const toml::node& element : *array) value.Children.push_back(Convert(element, {}, file));
    } else if (const auto* flag = node.as_boolean()) {
        value.Data = flag->get();
    } else if (const auto* integer = node.as_integer()) {
        // Integers and floating-point numbers stay apart: 5 is stored as an integer, 5.0 as a
        // floating-point number.
        value.Data = integer->get();
    } else if (const auto* number = node.as_floating_point()) {
        value.Data = number->get();
    } else if (const auto* text = node.as_string()) {
        value.Data = text->get();
    } else {
        value.Fail(value.Key, "dates and times have no meaning here");
    }
    return value;
}

}  // namespace

ContentValue ContentValue::Parse(std::string_view text, std::string file) {
    const FileName name = std::make_shared<const std::string>(std::move(file));
    try {
        // The root is a table with an empty key, whose children are the top-level entries. What
        // `Convert` throws through `Fail` already names its place and passes the handler below.
        return Convert(toml::parse(text), {}, name);
    } catch (const toml::parse_error& error) {
        throw Error("{}:{}: {}", *name, error.source().begin.line, error.description());
    }
}

const ContentValue* ContentValue::Find(std::string_view key) const {
    const auto found = std::ranges::find(Children, key, &ContentValue::Key);
    return found == Children.end() ? nullptr : &*found;
}

// The pointer leads into `Children`, so adding a child may invalidate it.
ContentValue* ContentValue::Find(std::string_view key) {
    const auto found = std::ranges::find(Children, key, &ContentValue::Key);
    return found == Children.end() ? nullptr : &*found;
}

// The key becomes string data as well and keeps its file and line, so an error about it still
// points to where the key was written.
ContentValue ContentValue::KeyAsValue() const {
    return {Key, Key, {}, File, Line};
}

void ContentValue::Fail(std::string_view record, std::string_view problem) const {
    throw Error("{}:{}: {}: {}", *File, Line, record, problem);
}

}  // namespace rz
