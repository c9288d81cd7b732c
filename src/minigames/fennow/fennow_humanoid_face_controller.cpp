/*
 * Picks one face at random when started and swaps its two textures in an endless routine named
 * CRT. SetNormalFace restarts that routine and SetEatenFace ends it, so the routine and the eaten
 * face do not compete for the renderer.
 */
#include "minigames/fennow/fennow_humanoid_face_controller.h"

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(FennowHumanoidFaceController::SpriteData) { FIELDS(Normal, Blink); }

DESCRIBE(FennowHumanoidFaceController, engine::Component) {
    FIELDS(_eatenSprite, _renderer, _spriteDataList, _faceTime, _blinkTime, _index, _data);
    OPERATIONS(SetNormalFace, SetEatenFace);
}

void FennowHumanoidFaceController::Started() {
    if (_spriteDataList.empty()) {
        engine::Log::Error("FennowHumanoidFaceController has no face", this);
        return;
    }
    // The result is used as an index unchecked, so it must stay below the size: 0, 1 or 2 for
    // three faces.
    _index = engine::World::Current().GetRandom().Range(0, static_cast<int>(_spriteDataList.size()));
    _data = _spriteDataList[static_cast<size_t>(_index)];
    SetNormalFace();
}

void FennowHumanoidFaceController::SetNormalFace() {
    if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetTexture(_data.Normal);
    // Stopping the old loop first keeps a single one running and gives the open eyes their full
    // _faceTime.
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

void FennowHumanoidFaceController::SetEatenFace() {
    // Without this, the loop's next step would draw over the eaten face.
    StopRoutine("CRT");
    if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetTexture(_eatenSprite);
}

engine::Routine FennowHumanoidFaceController::CRT() {
    while (true) {
        if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetTexture(_data.Normal);
        co_await engine::Seconds(_faceTime);
        // The renderer is looked up again after the wait, during which it may have gone. With the
        // default times a cycle lasts 1.25 seconds, 0.25 of it with closed eyes.
        if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetTexture(_data.Blink);
        co_await engine::Seconds(_blinkTime);
    }
}
