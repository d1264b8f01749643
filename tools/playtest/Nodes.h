#pragma once

#include <string>
#include <string_view>

namespace rz {

class LiveBindingNode;

/// The binding tree as a script reads and drives it.
namespace Nodes {

/// The node at a path, which may lead through "Seen" and name rows by what they show. Without one `Find` gives null.
LiveBindingNode* Find(std::string_view path);
LiveBindingNode& At(std::string_view path);
/// The path with a number for each row that it names by what it shows.
std::string Resolve(std::string_view path);
/// Whether there is such a node and it matches.
bool Holds(std::string_view path, std::string_view expected);

/// The node's number if it has one, else the first of its values.
std::string FirstValue(const LiveBindingNode& node);
/// The node's values, separated by spaces; texts in double quotes, sprites by name.
std::string Describe(const LiveBindingNode& node);
/// A line for each node here and below that holds a value, but for the hidden rows of lists.
std::string Dump(const LiveBindingNode& node, const std::string& path);

/// Whether one of the node's values reads as `expected`; or, where that is such as ">= 5", compares so. "~ word" asks
/// whether a value contains the word.
bool Matches(const LiveBindingNode& node, std::string_view expected);

/// Calls the node's command, with the argument as whichever kinds it can be read as.
void Fire(LiveBindingNode& node, const std::string& argument);

}  // namespace Nodes
}  // namespace rz
