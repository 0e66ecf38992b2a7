/*
 * Returns free heap memory to the system through glibc; elsewhere it does nothing.
 */
#include "skin/frame/working_set_trimmer.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvelo {

void WorkingSetTrimmer() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace tarvelo
