/*
 * Sets up an engine world over a scratch folder named after the process id, so fuzz targets
 * running at the same time keep separate content. Targets write their bytes with WriteFile, load
 * them through World, and call Renew when loaded content must not carry over.
 */
#include "fuzz_world.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log/log.h"
#include "source_dir.h"

namespace fuzzing {
namespace fs = std::filesystem;

FuzzWorld::FuzzWorld() {
    const fs::path root = fs::temp_directory_path() / ("qel-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path real = fs::path(QEL_SOURCE_DIR) / "content";
    // Without a project.yaml in the source tree, the scratch folder starts empty.
    if (fs::exists(real / "project.yaml")) fs::copy_file(real / "project.yaml", root / "project.yaml");
    _root = root.string();
    engine::Log::SetEcho(false);
    engine::Log::SetSink([](const engine::LogLine&) {});
    Renew();
}

FuzzWorld::~FuzzWorld() {
    _world.reset();
    std::error_code ignored;
    fs::remove_all(_root, ignored);
}

void FuzzWorld::WriteFile(const std::string& path, std::string_view bytes) {
    const fs::path file = fs::path(_root) / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
}

void FuzzWorld::Renew() {
    // The old world is destroyed before the new one is built, so the two never overlap.
    _world.reset();
    engine::WorldOptions options;
    options.contentRoot = _root;
    _world = std::make_unique<engine::World>(std::move(options));
}

}  // namespace fuzzing
