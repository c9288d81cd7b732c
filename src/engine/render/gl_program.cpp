/*
 * Turns a shader's text into linked GL programs, one per set of keywords, and records where their
 * uniforms live. ProgramFor finds or replaces the variant cache attached to the shader, Get turns
 * the keywords into a block of defines that doubles as the cache key, and Build compiles and links
 * on a miss. A failed build is cached as well, with id 0, so callers must test the id before
 * drawing. A cache belongs to one context generation and is replaced when that changes.
 */
#include "engine/render/gl_program.h"

#include "engine/log/log.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// The word is pasted into a #define line, so a space or newline in it would alter the source:
// FOG_ON passes, 2SIDED and "A B" do not.
bool IsIdentifier(const std::string& word) {
    if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0]))) return false;
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminator and may be 0; one byte at least keeps the buffer
    // valid, and the loop below trims what is left over.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint Compile(const Shader& shader, GLenum stage, const std::string& defines) {
    const char* stageName = stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT";
    const std::string text =
        fmt::format("#version 300 es\n#define {}\n{}#line 1\n{}", stageName, defines, shader.Source());
    const GLuint id = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(id, 1, &source, nullptr);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error(fmt::format("{}: {} stage does not compile:\n{}", shader.Name(),
                               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(id, false)));
        glDeleteShader(id);
        return 0;
    }
    return id;
}

GlProgram Build(const Shader& shader, const std::string& defines) {
    GlProgram program;
    const GLuint vertex = Compile(shader, GL_VERTEX_SHADER, defines);
    const GLuint fragment = vertex ? Compile(shader, GL_FRAGMENT_SHADER, defines) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        return program;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // An attached shader is only marked for deletion here and lives until the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error(fmt::format("{}: shader does not link:\n{}", shader.Name(), InfoLog(id, true)));
        glDeleteProgram(id);
        return program;
    }
    program.id = id;
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, GLuint(i), sizeof(name), &length, &size, &type, name);
        std::string uniform(name, size_t(length));
        // GL reports an array as name[0]; the bare name is what lookups use, and it gives the
        // first element's location.
        if (uniform.ends_with("[0]")) uniform.resize(uniform.size() - 3);
        const GLint location = glGetUniformLocation(id, uniform.c_str());
        if (uniform.starts_with("u_")) {
            program.frame[uniform] = location;
        } else {
            program.uniforms.push_back({uniform, type, location});
        }
    }
    return program;
}

}  // namespace

GlShaderVariants::~GlShaderVariants() {
    // Ids from an earlier context may now name objects of the new one.
    if (Window::ContextGeneration() != _generation) return;
    for (auto& [key, program] : _programs) {
        if (program.id) glDeleteProgram(program.id);
    }
}

const GlProgram& GlShaderVariants::Get(const Shader& shader, const std::set<std::string>& keywords) {
    std::string defines;
    // A set iterates in sorted order, so the same keywords give the same key.
    for (const std::string& keyword : keywords) {
        if (IsIdentifier(keyword)) defines += fmt::format("#define {}\n", keyword);
    }
    const auto it = _programs.find(defines);
    if (it != _programs.end()) return it->second;
    // Map nodes do not move, so references returned earlier survive new variants.
    return _programs.emplace(defines, Build(shader, defines)).first->second;
}

const GlProgram& ProgramFor(const Shader& shader, const std::set<std::string>& keywords) {
    auto* variants = dynamic_cast<GlShaderVariants*>(shader.Gpu());
    if (!variants || variants->Generation() != Window::ContextGeneration()) {
        shader.SetGpu(std::make_unique<GlShaderVariants>(Window::ContextGeneration()));
        variants = static_cast<GlShaderVariants*>(shader.Gpu());
    }
    return variants->Get(shader, keywords);
}

}  // namespace engine
