// Content names of the texture wrap modes, for components that author one.
#pragma once

#include "engine/reflect/serializer.h"
#include "engine/render/texture.h"

namespace engine {
ENUM_NAMES(TextureWrap, Repeat, Clamp)
}  // namespace engine
