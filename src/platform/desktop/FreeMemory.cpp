/*
 * Returns unused glibc heap pages to the system, keeping no padding.
 */
#include "platform/desktop/FreeMemory.h"

#include <malloc.h>

namespace Korvid {

void ReturnFreeMemory() {
    malloc_trim(0);
}

} // namespace Korvid
