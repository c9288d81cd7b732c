/*
 * Numbers names in order of first look-up, keeping a map from name to ID and a list from ID to
 * name in step. Both belong to the current world, so an ID must not be carried into another.
 */
#include "engine/render/material_property_id.h"

#include <deque>
#include <map>

#include "engine/object/world_base.h"

namespace engine {

namespace {

struct MaterialPropertyTable {
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> names;  // stays put as it grows, so handed-out names stay valid
};

MaterialPropertyTable& Table() { return WorldBase::Current().Statics<MaterialPropertyTable>(); }

}  // namespace

int MaterialPropertyID(std::string_view name) {
    MaterialPropertyTable& table = Table();
    if (const auto found = table.ids.find(name); found != table.ids.end()) return found->second;
    // Taken before the append, so the ID is the name's index.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

const std::string& MaterialPropertyName(int id) {
    // Static because the function returns a reference.
    static const std::string kNone;
    const MaterialPropertyTable& table = Table();
    return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[static_cast<size_t>(id)]
                                                                : kNone;
}

}  // namespace engine
