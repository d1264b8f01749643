#pragma once

#include <string>

namespace rz {

/// Shows a message in a box of the desktop's own, for when the game has no window to tell it in, and returns once the
/// player has closed it. Where there is no display it shows nothing and returns false at once, so that a run without
/// one never waits for a click that cannot come.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace rz
