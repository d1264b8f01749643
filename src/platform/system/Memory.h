#pragma once

namespace rz {

/// Asks the system to back the memory that the world lives in with large pages, moving what is there already. A long
/// replay walks every building of every island again and again, and with small pages much of its time goes to looking
/// up where the next object lies. This takes some tens of milliseconds for a large empire and changes nothing but
/// speed; where the system cannot do it, it does nothing.
void BackWorldWithLargePages();

/// Hands the free pages of the heap back to the system, so that a large structure that has gone, such as a parsed
/// document, stops counting in the memory the game holds. Where the allocator cannot, it does nothing.
void ReturnFreePages();

}  // namespace rz
