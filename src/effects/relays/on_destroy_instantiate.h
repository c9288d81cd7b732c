// OnDestroyInstantiate: leaves a copy of a template where its object is destroyed during play.
#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"

class OnDestroyInstantiate : public engine::Component {
public:
    static void Describe(engine::Type<OnDestroyInstantiate>& type);

    engine::Ref<engine::GameObject> Prefab;

private:
    // Not while its scene unloads or the game quits: the copy would outlive its scene or the world.
    void Destroyed() override;
};
