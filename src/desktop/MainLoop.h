#pragma once

namespace rz {

class DesktopServices;
class Speaker;
class Window;

/// Runs frames, at the rate that the game asks for, until it is to quit; then tells it so.
void RunMainLoop(Window& window, Speaker& speaker, DesktopServices& services);

}  // namespace rz
