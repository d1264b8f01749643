#pragma once

namespace rz {

/// Asks the system to back the memory that the world lives in with large pages, moving what is there already. A long
/// replay walks every building of every island again and again, and with small pages much of its time goes to looking
/// up where the next object lies. This takes some tens of milliseconds for a large empire and changes nothing but
/// speed; where the system cannot do it, it does nothing.
void BackWorldWithLargePages();

}  // namespace rz
