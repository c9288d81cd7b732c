// AudioService: the world's sound output, shared by every audio source.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/object/world_service.h"

namespace engine {

/// Opens the default sound device when a source first needs it, so a world without sound opens none. No
/// device, or SDL_AUDIODRIVER=dummy (tests, headless runs), gives a silent device; only the first gives a
/// warning. Voices are advanced by real time at each frame's end, whatever the time scale.
class AudioService final : public WorldService {
public:
    explicit AudioService(WorldBase& world) : _world(world) {}
    ~AudioService() override;

    static AudioService& Of(WorldBase& world);

    AudioDevice& Device();
    // Replaces the output (a loopback device for measuring, say); only before any source has used it.
    void SetDevice(std::unique_ptr<AudioDevice> device) { _device = std::move(device); }

    void EndFrame() override;

private:
    WorldBase& _world;
    std::unique_ptr<AudioDevice> _device;
};

}  // namespace engine
