#pragma once

#include <string>
#include <string_view>

namespace rz {

class Window;

/// Runs one line of a script; throws when it fails.
void RunCommand(std::string_view line, Window& window);

/// A line for each command.
std::string DescribeCommands();

}  // namespace rz
