// A GLSL ES 3.00 program source with both stages in one file, and the drawing state it asks for.
//
// The file has no #version line; the vertex stage sits under "#ifdef VERTEX", the fragment stage under
// "#ifdef FRAGMENT", and material keywords arrive as #defines. Lines of the form
//   #pragma queue 3000          #pragma blend 5 10        #pragma zwrite off      #pragma cull back|front|off
//   #pragma property _Color 1 1 1 1      (the value a material that never set the property gets)
// set the defaults a material may override. '#include "name"' pulls in a file from the same folder, which
// may include others; each file comes in once, and a file that leads back to itself is an error. Shared
// pieces that are no whole shader end in ".glsli", so the content check does not load them alone.
#pragma once

#include "engine/reflect/serializer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/asset.h"
#include "engine/render/gpu_resource.h"

namespace engine {

enum class CullMode { Off, Front, Back };
ENUM_NAMES(CullMode, Off, Front, Back)

class Shader {
public:
    // Throws std::runtime_error naming the file when it is missing or is not a two-stage source.
    static std::shared_ptr<Shader> Load(const std::string& path);
    // The same from text already read; `name` stands in for the file in messages.
    static std::shared_ptr<Shader> FromSource(std::string name, std::string source);

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }
    int Queue() const { return _queue; }
    int BlendSource() const { return _blendSource; }
    int BlendDestination() const { return _blendDestination; }
    bool ZWrite() const { return _zwrite; }
    CullMode Cull() const { return _cull; }
    // Defaults from "#pragma property": 1 to 4 numbers each.
    const std::map<std::string, std::vector<float>>& Defaults() const { return _defaults; }

    GpuResource* Gpu() const { return _gpu.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { _gpu = std::move(gpu); }

private:
    std::string _name;
    std::string _source;
    int _queue = 2000;
    int _blendSource = 1;
    int _blendDestination = 0;
    bool _zwrite = true;
    CullMode _cull = CullMode::Back;
    std::map<std::string, std::vector<float>> _defaults;
    mutable std::unique_ptr<GpuResource> _gpu;
};

// A shader file in the content folder, loaded by path; checking the content reads every one.
class ShaderFile : public Asset {
public:
    static void Describe(Type<ShaderFile>& type);
    explicit ShaderFile(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}
    const std::shared_ptr<Shader>& GetShader() const { return _shader; }

private:
    std::shared_ptr<Shader> _shader;
};

// The folder of shipped shaders: common/shaders of the current world's content, else of $QEL_CONTENT,
// else of the source tree's.
std::string ShaderFolder();
// Loads "<ShaderFolder()>/<name>.glsl"; throws for a name that is not a plain file name.
std::shared_ptr<Shader> LoadShader(const std::string& name);
// The same, read once per world (or each time when there is no world).
std::shared_ptr<Shader> FindShader(const std::string& name);

}  // namespace engine
