#pragma once

namespace rz::Memory {

/// Hands the free pages of the heap back to the system, so that a large structure that has gone, such as a parsed
/// document, stops counting in the memory the game holds. Where the allocator cannot, it does nothing.
void ReturnFreePages();

}  // namespace rz::Memory
