#include "engine/object/object.h"

namespace engine {

Object::~Object() = default;

}  // namespace engine
