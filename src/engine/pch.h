// Precompiled for every target: the standard library, the header-only libraries all layers may use, and the
// engine's object model, which nearly every source includes. Not the world: a file that uses it includes it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The build includes this file from a wrapper marked as a system header, which would silence every warning
// in the engine's own headers below; this line marker makes the rest of the file ordinary code again.
#if defined(__GNUC__) && !defined(__clang__)
# 29 "src/engine/pch.h"
#endif

#include "engine/log/log.h"
#include "engine/object/asset.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
