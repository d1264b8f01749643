#pragma once

#include <string>
#include <string_view>

namespace rz {

class LiveBindingNode;

/// The binding tree as a script reads and drives it.
namespace Nodes {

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
