#include "platform/system/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rz::Memory {

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace rz::Memory
