#pragma once

#include <string>
#include <vector>

/// Compares what the screens built so far are bound to with what the game has written so far. It is meant for the end
/// of a tour that has opened everything. In its paths "#" stands for every row of a list.
namespace rz::Audit {

/// Leaves a path out of the findings; one that ends in "*" leaves out all that begin so.
void Excuse(std::string path);

/// A line for each value or command that a control waits for in vain, and for each command without a control.
std::vector<std::string> Findings();

}  // namespace rz::Audit
