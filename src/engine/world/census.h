// A count of what a world holds, to show that playing on does not pile things up.
#pragma once

#include <map>
#include <string>

namespace engine {

class World;

struct Census {
    std::map<std::string, size_t> objects;  // live objects by type name: scene objects, components, assets
    size_t routines = 0;
    size_t listeners =
        0;  // listener records in the world's events, those of dead owners not yet dropped included
    size_t bodies = 0;
    size_t colliders = 0;

    size_t Objects() const;
    // Every count of `later` above this one's, as "name: before -> after" lines; empty when none grew.
    std::string Growth(const Census& later) const;
};

Census TakeCensus(World& world);

}  // namespace engine
