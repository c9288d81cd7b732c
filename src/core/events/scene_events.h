// The typed one-argument scene events that designers bind in scenes.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"

using SceneEventBool = engine::SceneEvent<bool>;
using SceneEventInt = engine::SceneEvent<int>;
using SceneEventFloat = engine::SceneEvent<float>;
using SceneEventString = engine::SceneEvent<std::string>;
using SceneEventVector3 = engine::SceneEvent<engine::Vector3>;
using SceneEventColor = engine::SceneEvent<engine::Color>;
using SceneEventGameObject = engine::SceneEvent<engine::Ref<engine::GameObject>>;
