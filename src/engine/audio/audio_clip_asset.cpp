/*
 * Registers a loader for "wav" files during static initialisation; it parses the file into a clip
 * and wraps that in an asset made by the world.
 */
#include "engine/audio/audio_clip_asset.h"

#include "engine/content/content.h"
#include "engine/object/world_base.h"

namespace engine {

DESCRIBE(AudioClipAsset, Asset) {}

static const bool kWavLoaderRegistered = [] {
    RegisterFileLoader("wav", [](WorldBase& world, const std::string&, const std::string& file) -> Object* {
        return &world.CreateAsset<AudioClipAsset>(AudioClip::Load(file));
    });
    return true;
}();

}  // namespace engine
