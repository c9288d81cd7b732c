// Finds a scene object by its path of names from a root ("UI/Middle"); fails the test when none.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/object/game_object.h"
#include "engine/world/world.h"

inline engine::GameObject& At(std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::World::Current().FindObject(path.substr(0, slash));
    engine::Transform* found = root ? &root->GetTransform() : nullptr;
    if (found && slash != std::string_view::npos) found = found->Find(path.substr(slash + 1));
    if (!found) throw std::runtime_error("no object at " + std::string(path));
    return found->GetGameObject();
}
