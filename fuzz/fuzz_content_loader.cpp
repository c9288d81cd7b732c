// Scene and template text, built without running any callbacks. Each input gets a path of its own, so
// that nothing loaded earlier is reused, and the world is renewed now and then to drop what piles up.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "engine/object/scene.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzing::FuzzWorld world;
    static int count = 0;
    if (++count % 200 == 0) world.Renew();
    const std::string path = "fuzz/input" + std::to_string(count) + ".yaml";
    world.WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    auto& content = world.World().GetContent();
    std::vector<engine::ContentError> errors;
    engine::Scene& scene = world.World().CreateScene("fuzz");
    content.BuildScene(path, scene, errors);
    world.World().UnloadScene(scene);
    content.Template(path);
    content.TakeErrors();
    std::filesystem::remove(content.FileOf(path));
    return 0;
}
