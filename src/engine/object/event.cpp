/*
 * Numbers closures from 1; method listeners keep key 0.
 */
#include "engine/object/event.h"

namespace engine::detail {

uint64_t NextClosureKey() {
    static uint64_t key = 0;
    return ++key;
}

}  // namespace engine::detail
