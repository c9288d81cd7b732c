/*
 * Gathers the enabled effects on a camera's object and leaves the frame a callback that later runs
 * the picture through them. The callback captures references, not bare pointers, because effects
 * may be destroyed before it runs. Each effect reads the picture the one before it wrote, starting
 * from the camera's image.
 */
#include "engine/render/image_effect.h"

#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world_base.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/texture_passes.h"

namespace engine {

DESCRIBE(ImageEffect, Component) {}

void ImageEffectChain::Attach(Camera& camera, CameraFrame& frame) {
    std::vector<Ref<ImageEffect>> effects;
    for (ImageEffect* effect : camera.GetGameObject().GetComponents<ImageEffect>()) {
        if (effect->IsEnabled()) effects.emplace_back(effect);
    }
    if (effects.empty()) return;
    WorldBase& world = WorldBase::Current();
    frame.imageEffects = [&world, effects = std::move(effects),
                          target = Ref<RenderTexture>(camera.Target())](RenderTexture& image) {
        std::vector<ImageEffect*> live;
        for (const Ref<ImageEffect>& effect : effects) {
            if (effect && !effect->IsDestroying()) live.push_back(effect.Get());
        }
        auto* passes = world.Service<TexturePasses>();
        RenderTexture* source = &image;
        std::shared_ptr<RenderTexture> held;
        for (size_t i = 0; i < live.size(); ++i) {
            const bool last = i + 1 == live.size();
            std::shared_ptr<RenderTexture> next;
            if (!last && passes) next = passes->GetTemporary(image.Width(), image.Height());
            RenderTexture* destination = last ? target.Get() : next.get();
            // A null destination is valid for the last effect, where it means the window; for an
            // earlier one it means there is no temporary to write.
            if (!last && !destination) break;
            world.Guard(live[i], [&] { Run(*live[i], *source, destination); });
            // Released only now because the effect just run was reading it. With three effects,
            // the first temporary goes back after the second effect and the second after the
            // third.
            if (held) passes->ReleaseTemporary(std::move(held));
            held = std::move(next);
            source = held.get();
        }
        if (held) passes->ReleaseTemporary(std::move(held));
    };
}

}  // namespace engine
