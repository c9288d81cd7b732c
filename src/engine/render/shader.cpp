#include "engine/render/shader.h"

#include "engine/content/content.h"
#include "engine/device/regular_file.h"
#include "engine/object/world_base.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>
#include "source_dir.h"

namespace engine {
namespace {

// Applies to each file read, not to the text with its includes expanded.
constexpr size_t kMaxShaderBytes = 1u << 20;

[[noreturn]] void Fail(const std::string& name, const std::string& what) {
    throw std::runtime_error(fmt::format("{}: {}", name, what));
}

// stoi stops at the first character it cannot use, so the used count is compared with the length:
// "30x" converts to 30 but uses 2 of 3 characters and fails. A value too large for int throws
// inside and ends in the same message.
int ParseInt(const std::string& name, const std::string& word) {
    try {
        size_t used = 0;
        const int value = std::stoi(word, &used);
        if (used == word.size()) return value;
    } catch (const std::exception&) {
    }
    Fail(name, fmt::format("'{}' is not a whole number", word));
}

// '#include "name"' pulls in a file beside the including one, which may include others in turn. A file
// already pulled in is not pulled in again; one that comes back to itself is an error.
void Expand(const std::string& path, std::vector<std::string>& chain, std::set<std::string>& included,
            std::string& source) {
    // The chain holds the files still being expanded, `included` those ever reached. This test
    // must come first: a file on the chain is also in `included`, so the next test would skip a
    // cycle silently.
    if (std::find(chain.begin(), chain.end(), path) != chain.end())
        Fail(chain.front(), fmt::format("{} includes itself", path));
    if (!included.insert(path).second) return;
    std::string text;
    try {
        text = ReadRegularFile(path, kMaxShaderBytes);
    } catch (const UnreadableFile& failure) {
        // An empty chain means the shader itself is unreadable; otherwise the message leads with
        // the shader that began the chain.
        if (chain.empty()) Fail(path, "cannot open shader: " + failure.reason);
        Fail(chain.front(), fmt::format("cannot open included shader {}: {}", path, failure.reason));
    }
    chain.push_back(path);
    // Without a slash, npos + 1 wraps to 0 and the folder is empty, so includes are looked up as
    // bare relative names.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("#include")) {
            source += line + "\n";
            continue;
        }
        // With one quote both searches give the same position, with none both give npos; either
        // way the name stays empty and is refused below.
        const size_t open = line.find('"'), close = line.rfind('"');
        const std::string name = open < close ? line.substr(open + 1, close - open - 1) : std::string();
        if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos ||
            name.find('\\') != std::string::npos) {
            Fail(path, fmt::format("bad include line '{}'", line));
        }
        Expand(folder + name, chain, included, source);
    }
    // A finished file leaves the chain but stays in `included`, so two files may include the same
    // third one without it counting as a cycle.
    chain.pop_back();
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(const std::string& path) {
    std::vector<std::string> chain;
    std::set<std::string> included;
    std::string source;
    Expand(path, chain, included, source);
    return FromSource(path, std::move(source));
}

std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string source) {
    if (source.find('\0') != std::string::npos) Fail(name, "shader is not text");
    if (source.find("#ifdef VERTEX") == std::string::npos ||
        source.find("#ifdef FRAGMENT") == std::string::npos) {
        Fail(name, "shader needs an '#ifdef VERTEX' and an '#ifdef FRAGMENT' part");
    }
    auto shader = std::make_shared<Shader>();
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string hash, key;
        words >> hash >> key;
        // Keys without a branch below, such as `name`, pass without an error.
        if (hash != "#pragma") continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        const auto need = [&](size_t n) {
            if (args.size() != n) Fail(name, fmt::format("'#pragma {}' takes {} values", key, n));
        };
        if (key == "queue") {
            need(1);
            shader->_queue = ParseInt(name, args[0]);
        } else if (key == "blend") {
            need(2);
            shader->_blendSource = ParseInt(name, args[0]);
            shader->_blendDestination = ParseInt(name, args[1]);
        } else if (key == "zwrite") {
            need(1);
            shader->_zwrite = args[0] != "off";
        } else if (key == "cull") {
            need(1);
            shader->_cull = args[0] == "off"     ? CullMode::Off
                            : args[0] == "front" ? CullMode::Front
                                                 : CullMode::Back;
        } else if (key == "property") {
            // The count includes the property's name, so "_Color 1 1 1 1" makes 5 entries.
            if (args.size() < 2 || args.size() > 5)
                Fail(name, "'#pragma property' takes a name and 1 to 4 numbers");
            std::vector<float> values;
            for (size_t i = 1; i < args.size(); ++i) {
                float v = 0.0f;
                const char* end = args[i].data() + args[i].size();
                const auto [at, error] = std::from_chars(args[i].data(), end, v);
                // The whole word must be used up, so "1.0f" is refused although 1.0 parses.
                if (error != std::errc() || at != end)
                    Fail(name, fmt::format("'{}' is not a number", args[i]));
                values.push_back(v);
            }
            // A later line for the same property replaces the earlier values.
            shader->_defaults[args[0]] = std::move(values);
        }
    }
    // Moved only now because the error messages above still need the name.
    shader->_name = std::move(name);
    shader->_source = std::move(source);
    return shader;
}

DESCRIBE(ShaderFile, Asset) {}

static const bool kShaderLoader = [] {
    RegisterFileLoader("glsl", [](WorldBase& world, const std::string&, const std::string& file) -> Object* {
        return &world.CreateAsset<ShaderFile>(Shader::Load(file));
    });
    return true;
}();

std::string ShaderFolder() {
    if (WorldBase* world = WorldBase::CurrentOrNull()) return world->GetContent().FileOf("common/shaders");
    // An empty QEL_CONTENT counts as unset.
    const char* content = std::getenv("QEL_CONTENT");
    return fmt::format("{}/common/shaders", content && *content ? content : QEL_SOURCE_DIR "/content");
}

std::shared_ptr<Shader> LoadShader(const std::string& name) {
    // A name is one file of the folder, never a path that could lead out of it.
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a shader name (lit, unlit, ...)", name));
    return Shader::Load(fmt::format("{}/{}.glsl", ShaderFolder(), name));
}

namespace {

struct ShaderCache {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};

}  // namespace

std::shared_ptr<Shader> FindShader(const std::string& name) {
    WorldBase* world = WorldBase::CurrentOrNull();
    if (!world) return LoadShader(name);
    auto& cache = world->Statics<ShaderCache>().shaders;
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    // The right side of the assignment runs first, so a load that throws leaves no empty entry
    // behind and the next call tries again.
    return cache[name] = LoadShader(name);
}

}  // namespace engine
