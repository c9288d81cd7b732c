// ParticleSystemFloatFactorController: maps one magnitude onto the simulation speed of a set of systems.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/particles/particle_system.h"

class ParticleSystemFloatFactorController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemFloatFactorController>& type);
    // Nothing when `f` repeats the last factor; an empty magnitude range maps every factor to its start.
    void UpdateFactor(float f);

private:
    void AuthoringReset() override;

    bool _usePausing = false;  // a factor of 0 pauses the systems, any other plays them
    engine::Vector2 _magnitudeRange{0.0f, 1.0f};
    engine::Vector2 _simulationSpeedRange{0.0f, 5.0f};
    std::vector<engine::Ref<engine::ParticleSystem>> _psList;
    float _lastFactor = -1.0f;
};
