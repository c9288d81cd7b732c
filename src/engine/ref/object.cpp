#include "engine/ref/object.h"

namespace engine {

Object::~Object() = default;

}  // namespace engine
