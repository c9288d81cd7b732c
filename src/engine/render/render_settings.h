// The scene's ambient light, fog and sky colours; the first active one in the world applies to every camera.
#pragma once

#include "engine/object/component.h"
#include "engine/render/frame.h"

namespace engine {

class RenderSettings : public Component {
public:
    static void Describe(Type<RenderSettings>& type);

    const FrameSettings& Settings() const { return _settings; }
    FrameSettings& Settings() { return _settings; }

private:
    FrameSettings _settings;
};

}  // namespace engine
