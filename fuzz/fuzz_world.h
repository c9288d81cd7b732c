// A quiet world over a scratch content folder, for fuzz targets that load what they are given as files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/world/world.h"

namespace fuzzing {

class FuzzWorld {
public:
    // Silences the log: the inputs are mostly broken and every error is expected.
    FuzzWorld();
    ~FuzzWorld();

    engine::World& World() { return *_world; }
    // Writes `bytes` at a content path of the scratch folder.
    void WriteFile(const std::string& path, std::string_view bytes);
    // Drops the world and its loaded content for a fresh one over the same folder.
    void Renew();

private:
    std::string _root;
    std::unique_ptr<engine::World> _world;
};

}  // namespace fuzzing
