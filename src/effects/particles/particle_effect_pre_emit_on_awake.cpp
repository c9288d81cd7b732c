/*
 * Moves the system behind the camera, emits and stops it there, then restores its former position,
 * all within one Created call.
 */
#include "effects/particles/particle_effect_pre_emit_on_awake.h"

DESCRIBE(ParticleEffectPreEmitOnAwake, engine::Component) {
    FIELDS(PS, PSTransform, CameraTransform, EmitCount, BackDistance);
}

void ParticleEffectPreEmitOnAwake::Created() {
    const engine::Vector3 rest = PSTransform->Position();
    PSTransform->SetPosition(CameraTransform->Position() - CameraTransform->Forward() * BackDistance);
    PS->Emit(EmitCount);
    PS->Stop(true, false);
    PSTransform->SetPosition(rest);
}
