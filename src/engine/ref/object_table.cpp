/*
 * Throws EmptyReference out of line, so Ref's inlined check holds only a call.
 */
#include "engine/ref/ref.h"

namespace engine {

namespace detail {
void ThrowEmptyReference() {
    throw EmptyReference("a reference was used after its object was destroyed, or empty");
}
}  // namespace detail

}  // namespace engine
