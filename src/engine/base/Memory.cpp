/*
 * Asks glibc's allocator to release free memory; elsewhere does nothing.
 */
#include "engine/base/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kovra {

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace kovra
