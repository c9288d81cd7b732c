/*
 * Gives a world one sound device, opened on the first call to Device and advanced at each frame's
 * end.
 */
#include "engine/audio/audio_service.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/object/world_base.h"
#include "engine/time/clock.h"

namespace engine {

REGISTER_WORLD_SERVICE(AudioService);

AudioService::~AudioService() = default;

AudioService& AudioService::Of(WorldBase& world) {
    AudioService* service = world.Service<AudioService>();
    if (!service) throw std::logic_error("the world has no audio service");
    return *service;
}

AudioDevice& AudioService::Device() {
    if (!_device) {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // The null test comes first, since a string_view cannot be built from a null pointer.
        _device = driver && std::string_view(driver) == "dummy" ? AudioDevice::OpenSilent()
                                                                : AudioDevice::OpenSpeakers();
    }
    return *_device;
}

void AudioService::EndFrame() {
    // Does not go through Device, so a world that never played a sound opens no output.
    if (_device) _device->Update(_world.GetClock().UnscaledDelta());
}

}  // namespace engine
