#pragma once

#include <memory>

namespace rz {

/// Keeps an object that has left the world in memory until the frame ends, because its own methods may still be on the
/// call stack. Its destructor therefore runs late: do the leaving before.
void FreeAtEndOfFrame(std::shared_ptr<const void> object);

/// Frees, in the order in which they were handed in, the objects that wait. The frame loop calls this.
void EmptyGraveyard();

}  // namespace rz
