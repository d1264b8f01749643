#pragma once

namespace rz {

/// One whole frame but for drawing: the clocks, the input, the controls, the scene, and the layout of what changed.
void RunFrame();

}  // namespace rz
