// Compiled variants of a shader, one per set of keywords, with their uniforms looked up once.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/gpu_resource.h"
#include "engine/render/shader.h"

namespace engine {

struct GlUniform {
    std::string name;
    GLenum type = 0;
    GLint location = -1;
};

struct GlProgram {
    GLuint id = 0;                       // 0 when the variant failed to build; the failure was logged once
    std::vector<GlUniform> uniforms;     // the material's, named "_..."
    std::map<std::string, GLint> frame;  // the renderer's, named "u_..."

    GLint Frame(const std::string& name) const {
        const auto it = frame.find(name);
        return it == frame.end() ? -1 : it->second;
    }
};

// Attribute slots every shader declares with layout(location = n).
enum GlAttribute : GLuint {
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrUv = 2,
    kAttrColor = 3,
    kAttrTangent = 4,
    kAttrModel = 5,  // four columns, 5 to 8, one per instance
};

class GlShaderVariants : public GpuResource {
public:
    explicit GlShaderVariants(uint64_t generation) : _generation(generation) {}
    ~GlShaderVariants() override;
    // Builds on first use; keywords that are not plain identifiers are ignored.
    const GlProgram& Get(const Shader& shader, const std::set<std::string>& keywords);
    uint64_t Generation() const { return _generation; }

private:
    uint64_t _generation;
    std::map<std::string, GlProgram> _programs;
};

const GlProgram& ProgramFor(const Shader& shader, const std::set<std::string>& keywords);

}  // namespace engine
