// Shaders found by the name they declare rather than by file: a shipped shader may carry a line
//   #pragma name Hidden/Blur
// and code that knows only that name asks for it here.
#pragma once

#include <string>

#include "engine/render/shader.h"

namespace engine {

// The shipped shader (under ShaderFolder()) declaring `name`, as an asset of the current world, read once
// per world; null, without a message, when none declares it or there is no world. A file that declares the
// name but does not load is an error naming it, and null.
ShaderFile* FindShaderByName(const std::string& name);

}  // namespace engine
