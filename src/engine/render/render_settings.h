// The scene's ambient light, fog and sky colours; the first active one in the world applies to every camera.
#pragma once

#include "engine/object/component.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"

namespace engine {

class RenderSettings : public Component {
public:
    static void Describe(Type<RenderSettings>& type);
    // The one that applies: the first enabled one in the world; when there is none, a new object
    // "RenderSettings" in the active scene holding one with the defaults.
    static RenderSettings& OfScene();

    const FrameSettings& Settings() const { return _settings; }
    FrameSettings& Settings() { return _settings; }
    // A material describing the sky, kept for whoever draws it.
    const Ref<Material>& Skybox() const { return _skybox; }
    void SetSkybox(Ref<Material> skybox) { _skybox = skybox; }

private:
    FrameSettings _settings;
    Ref<Material> _skybox;
};

}  // namespace engine
