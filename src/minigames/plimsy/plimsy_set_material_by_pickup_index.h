// The start-of-level paint pass of a Plimsy scene: every obstacle, bubble and bubble effect takes the level's
// two side materials and colours, and each pressed-material variant its two pressed materials.
#pragma once

#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/color.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

class SetRandomMaterialIndexed;

// Paints, at each setup, the active objects of the scene at that moment.
class PlimsySetMaterialByPickupIndexMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<PlimsySetMaterialByPickupIndexMainController>& type);

    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;
};

// The renderers of an obstacle or bubble model by side.
class PlimsySetMaterialByPickupIndexController : public engine::Component {
public:
    static void Describe(engine::Type<PlimsySetMaterialByPickupIndexController>& type);

    // Every slot of each side-0 renderer becomes m0, of each side-1 renderer m1.
    void SetMaterials(engine::Ref<engine::Material> m0, engine::Ref<engine::Material> m1);
    bool IsObstacle() const { return _isObstacle; }

private:
    bool _isObstacle = true;
    std::vector<engine::Ref<engine::MeshRenderer>> _index0RendererList;
    std::vector<engine::Ref<engine::MeshRenderer>> _index1RendererList;
};

// The pressed look of a bubble by side, held as the first material of random material setters.
class PlimsySetMaterialByPickupIndexToRandomController : public engine::Component {
public:
    static void Describe(engine::Type<PlimsySetMaterialByPickupIndexToRandomController>& type);

    // Each setter's material list must hold an element already; one without any is passed over.
    void SetMaterials(engine::Ref<engine::Material> m1, engine::Ref<engine::Material> m2);

private:
    std::vector<engine::Ref<SetRandomMaterialIndexed>> _setRandomMaterialIndexed0List;
    std::vector<engine::Ref<SetRandomMaterialIndexed>> _setRandomMaterialIndexed1List;
};

// The pickup effects of a bubble by side.
class PlimsySetParticleSystemColorByIndexController : public engine::Component {
public:
    static void Describe(engine::Type<PlimsySetParticleSystemColorByIndexController>& type);

    void SetColors(engine::Color c0, engine::Color c1);

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _index0ParticleSystemList;
    std::vector<engine::Ref<engine::ParticleSystem>> _index1ParticleSystemList;
};
