#include "engine/render/shader_lookup.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/world_base.h"

namespace engine {
namespace {

struct NamedShaders {
    bool scanned = false;
    std::map<std::string, std::string, std::less<>> files;  // declared name to file
    std::map<std::string, Ref<ShaderFile>, std::less<>> loaded;
};

std::string DeclaredName(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string hash, key, name;
        words >> hash >> key >> name;
        if (hash == "#pragma" && key == "name") return name;
    }
    return {};
}

void Scan(NamedShaders& shaders) {
    // Set before the walk, so a folder that cannot be opened gives no names and is not tried
    // again.
    shaders.scanned = true;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ShaderFolder(), error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".glsl") files.push_back(entry.path());
    }
    // Directory order is unspecified and emplace keeps the first entry, so sorting makes the
    // lowest path win when two files declare one name.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string name = DeclaredName(file);
        if (!name.empty()) shaders.files.emplace(name, file.string());
    }
}

}  // namespace

ShaderFile* FindShaderByName(const std::string& name) {
    WorldBase* world = WorldBase::CurrentOrNull();
    if (!world || name.empty()) return nullptr;
    auto& shaders = world->Statics<NamedShaders>();
    // An entry whose Ref has become empty falls through and is loaded afresh.
    if (const auto it = shaders.loaded.find(name); it != shaders.loaded.end() && it->second)
        return it->second.Get();
    if (!shaders.scanned) Scan(shaders);
    const auto file = shaders.files.find(name);
    if (file == shaders.files.end()) return nullptr;
    try {
        ShaderFile& found = world->CreateAsset<ShaderFile>(Shader::Load(file->second));
        shaders.loaded[name] = &found;
        return &found;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

}  // namespace engine
