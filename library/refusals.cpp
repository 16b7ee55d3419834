/*
 * Reports the version number that was compiled into the library.
 */
#include "library/refusals.h"

namespace tavoli {
TAVOLI_INLINE_NAMESPACE_BEGIN

int Version() noexcept { return TAVOLI_VERSION; }

TAVOLI_INLINE_NAMESPACE_END
}  // namespace tavoli
