#pragma once

#include <string>
#include <string_view>

namespace rz {

class Window;

/// Runs one line of a script; throws when it fails.
void RunCommand(std::string_view line, Window& window);

/// A line for each command.
std::string DescribeCommands();

/// Whether a script has said, with "forgive", that it expects an exception with this message.
bool IsForgiven(std::string_view message);

}  // namespace rz
