/*
 * Draws planned frames with GL ES 3 and keeps the GL copies of meshes and textures attached to the
 * objects they mirror. Render plans the frame and sends each camera through DrawCamera: shadow
 * map, clear, sky, batches, lines, then image effects. Triangles all go through DrawWith, which
 * picks the program, uploads the mesh, sets uniforms and state, and issues one instanced draw.
 * Upload and Target refresh a copy when its version differs and rebuild it when the context
 * generation changes. GL state carries over from draw to draw, so each pass must set what it
 * relies on.
 */
#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <string>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_plan.h"
#include "engine/render/gl_program.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Side of the square shadow map in texels; SetFrameUniforms also sends its inverse, 1/2048, as the
// size of one texel.
constexpr int kShadowMapSize = 2048;

// Generation 0 stands for no context. Once the context is gone or replaced, ids made in it must
// not be deleted, since the same numbers may name newer objects.
bool Alive(uint64_t generation) { return generation != 0 && Window::ContextGeneration() == generation; }

// The attribute and draw calls take a byte offset into the bound buffer where a pointer stands.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// A mesh's buffers: one per vertex stream and one index buffer holding every submesh in turn.
struct GlMesh : GpuResource {
    uint64_t generation = Window::ContextGeneration();
    uint64_t version = 0;
    GLuint vao = 0;
    // Slots 0 to 4 hold positions, normals, uvs, colors and tangents; slot 5 holds the indices.
    GLuint buffers[6] = {};
    std::vector<std::pair<size_t, size_t>> submeshes;  // first index, count

    ~GlMesh() override {
        if (!Alive(generation)) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(6, buffers);
    }
};

// Serves plain pictures and render textures alike. For a picture, depth and framebuffer stay 0,
// and depth also stays 0 for a render texture without a depth buffer, which is why the destructor
// tests them.
struct GlTexture : GpuResource {
    uint64_t generation = Window::ContextGeneration();
    uint64_t version = 0;
    GLuint texture = 0;
    GLuint depth = 0;  // render textures
    GLuint framebuffer = 0;

    ~GlTexture() override {
        if (!Alive(generation)) return;
        glDeleteTextures(1, &texture);
        if (depth) glDeleteRenderbuffers(1, &depth);
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    }
};

// Maps a material's blend codes to GL factors. Codes 5 and 10 as source and destination give
// ordinary alpha blending; a code outside 0 to 10 falls back to GL_ONE.
GLenum BlendFactor(int code) {
    switch (code) {
        case 0:
            return GL_ZERO;
        case 1:
            return GL_ONE;
        case 2:
            return GL_DST_COLOR;
        case 3:
            return GL_SRC_COLOR;
        case 4:
            return GL_ONE_MINUS_DST_COLOR;
        case 5:
            return GL_SRC_ALPHA;
        case 6:
            return GL_ONE_MINUS_SRC_COLOR;
        case 7:
            return GL_DST_ALPHA;
        case 8:
            return GL_ONE_MINUS_DST_ALPHA;
        case 9:
            return GL_SRC_ALPHA_SATURATE;
        case 10:
            return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

// A texture with a mip chain must have its levels built before it is drawn, or it samples black.
void ApplySampling(const Texture& texture, bool mipChain = false) {
    const bool point = texture.Filter() == TextureFilter::Point;
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = point ? GL_NEAREST : GL_LINEAR;
    // Only minification can use mip levels. A point texture with a chain gets
    // GL_NEAREST_MIPMAP_NEAREST, and the same texture without one gets plain GL_NEAREST.
    const GLint minFilter = !mipChain ? filter : point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Fills one vertex buffer and points the attribute at it, recording this in the vertex array bound
// at the time, so the caller binds that first. An empty stream turns the array off and the shader
// then reads the constant set in the GlRenderer constructor. The stride is sizeof(T), so T must
// begin with `components` floats.
template <typename T>
void Stream(GLuint buffer, const std::vector<T>& data, GLuint attribute, GLint components) {
    if (data.empty()) {
        glDisableVertexAttribArray(attribute);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, sizeof(T), nullptr);
}

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;

    FrameStats Render(const Frame& frame) override;
    void Blit(const Texture* source, RenderTexture* target, const Material& material) override;
    PixelImage ReadPixels(const RenderTexture* target) override;
    bool DrawsPixels() const override { return true; }

private:
    // What the draws of one pass share. Later fields override the item's own settings: shadowPass
    // swaps in the shadow material and wins over a replacement, and overlay turns off depth
    // testing, depth writes and culling.
    struct Pass {
        // Null for full-screen and window overlay passes, which then get only the view and
        // projection uniforms.
        const CameraPlan* plan = nullptr;
        Matrix4 view{1.0f};
        Matrix4 projection{1.0f};
        bool shadowPass = false;
        bool overlay = false;
        const Material* replacement = nullptr;  // drawn with in place of each item's own
    };

    GlMesh& Upload(const Mesh& mesh);
    GlTexture& Upload(const Texture& texture);
    GlTexture& Target(const RenderTexture& target);
    void BindTarget(const RenderTexture* target, const Vector4& viewport);
    void Draw(const Batch& batch, const Pass& pass);
    void DrawWith(const Mesh& mesh, int submesh, const Material& material, std::span<const Matrix4> worlds,
                  const Pass& pass, bool receiveShadows);
    void SetFrameUniforms(const GlProgram& program, const Pass& pass, bool receiveShadows);
    void BindMaterial(const GlProgram& program, const Material& material);
    void DrawSky(const CameraPlan& plan);
    void DrawLines(const CameraPlan& plan);
    void DrawShadowMap(const CameraPlan& plan);
    void DrawCamera(const CameraPlan& plan);
    void DrawDepthPictures(const CameraPlan& plan);
    void DrawReplaced(const CameraPlan& plan, RenderTexture& into, const Material& replacement, Color clear);
    void FullScreen(const Texture* source, const Material& material);
    RenderTexture& Scratch(int index, Vector2Int size);

    Window& _window;
    DrawFaultRecord _faults;
    // World matrices of the current draw. The vertex array of each uploaded mesh refers to this
    // one buffer by id, so it is refilled for each draw but never recreated.
    GLuint _instances = 0;
    GLuint _shadowTexture = 0;
    GLuint _shadowFramebuffer = 0;
    GLuint _lineVao = 0;
    GLuint _lineBuffer = 0;
    // Bound for a sampler that has neither a material texture nor an entry in _globals.
    Texture2D _white{1, 1};
    Mesh _screenQuad;
    Material _shadowMaterial;
    Material _skyMaterial;
    Material _lineMaterial;
    Material _copyMaterial;
    // The two images that effects read from and write to in turn; Scratch makes them on demand.
    std::unique_ptr<RenderTexture> _scratch[2];
    // Next free texture unit while BindMaterial walks a program's samplers.
    GLint _textureUnit = 0;
    // While a camera's image effects run: its depth pictures, read by samplers a material leaves unset, and
    // the target whose passes cover only the camera's viewport.
    Material _depthMaterial;
    Material _depthNormalsMaterial;
    std::unique_ptr<RenderTexture> _depthPicture;
    std::unique_ptr<RenderTexture> _depthNormalsPicture;
    // Keyed by sampler name. The pointers are borrowed from the two pictures above, and DrawCamera
    // clears the map once the effects are done.
    std::map<std::string, const Texture*, std::less<>> _globals;
    bool _inEffects = false;
    // Null also means the window, so this counts only while _inEffects is set.
    const RenderTexture* _effectTarget = nullptr;
    Vector4 _effectViewport{0.0f};
};

// Creates its GL objects at once, so a context must already be current.
GlRenderer::GlRenderer(Window& window) : _window(window) {
    glGenBuffers(1, &_instances);
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // In compare mode a shadow sampler returns the result of testing a reference depth against the
    // stored one, 1 where the reference is less or equal. Linear filtering then blends neighboring
    // results, which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // This framebuffer has depth and no color attachment, so drawing and reading color are both
    // switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glGenVertexArrays(1, &_lineVao);
    glGenBuffers(1, &_lineBuffer);

    // Clip space runs from -1 to 1, so a quad two units wide and high fills the viewport under the
    // identity matrices that FullScreen passes.
    _screenQuad = Primitives::Quad({2.0f, 2.0f});
    _shadowMaterial = Material(LoadShader("shadow"));
    _skyMaterial = Material(LoadShader("sky"));
    _lineMaterial = Material(LoadShader("line"));
    _copyMaterial = Material(LoadShader("unlit"));
    _depthMaterial = Material(LoadShader("camera_depth"));
    _depthNormalsMaterial = Material(LoadShader("camera_depth_normals"));

    // Constants for the streams a mesh leaves out.
    glVertexAttrib4f(kAttrNormal, 0.0f, 1.0f, 0.0f, 0.0f);
    // Constant attribute values belong to the context and not to a vertex array, so setting them
    // once serves each mesh that lacks the stream.
    glVertexAttrib4f(kAttrUv, 0.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(kAttrColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib4f(kAttrTangent, 1.0f, 0.0f, 0.0f, 1.0f);
    // Our triangles turn clockwise on screen when they face the camera.
    glFrontFace(GL_CW);
}

GlRenderer::~GlRenderer() {
    if (Window::ContextGeneration() == 0) return;
    glDeleteBuffers(1, &_instances);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteVertexArrays(1, &_lineVao);
    glDeleteBuffers(1, &_lineBuffer);
}

// Returns the mesh's GL copy, made or refreshed as needed. The mesh owns the copy; the renderer
// holds only the reference.
GlMesh& GlRenderer::Upload(const Mesh& mesh) {
    auto* gl = dynamic_cast<GlMesh*>(mesh.Gpu());
    if (!gl || gl->generation != Window::ContextGeneration()) {
        auto fresh = std::make_unique<GlMesh>();
        glGenVertexArrays(1, &fresh->vao);
        glGenBuffers(6, fresh->buffers);
        // Keep the raw pointer before ownership moves to the mesh, as `fresh` is empty afterwards.
        gl = fresh.get();
        mesh.SetGpu(std::move(fresh));
    }
    if (gl->version == mesh.Version()) return *gl;
    // The vertex array records the attribute setup and the index buffer binding made below, so it
    // has to be bound before them.
    glBindVertexArray(gl->vao);
    Stream(gl->buffers[0], mesh.Vertices(), kAttrPosition, 3);
    Stream(gl->buffers[1], mesh.Normals(), kAttrNormal, 3);
    Stream(gl->buffers[2], mesh.Uv(), kAttrUv, 2);
    Stream(gl->buffers[3], mesh.Colors(), kAttrColor, 4);
    Stream(gl->buffers[4], mesh.Tangents(), kAttrTangent, 4);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // A matrix attribute takes four slots, 5 to 8, one per column: column 2 goes to slot 7 at byte
    // 32. The pointer call captures the buffer bound at that moment, hence the bind of _instances
    // just before. A divisor of 1 moves on once per instance and not once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kAttrModel + column);
        glVertexAttribPointer(kAttrModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              BufferOffset(sizeof(Vector4) * column));
        glVertexAttribDivisor(kAttrModel + column, 1);
    }
    std::vector<uint32_t> indices;
    gl->submeshes.clear();
    // Joins the submeshes into one index list and notes each range: parts of 6 and 3 indices
    // become {0, 6} and {6, 3}. The index values are not shifted, because all submeshes share the
    // same vertex streams.
    for (int s = 0; s < mesh.SubmeshCount(); ++s) {
        const auto& part = mesh.Triangles(s);
        gl->submeshes.emplace_back(indices.size(), part.size());
        indices.insert(indices.end(), part.begin(), part.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->buffers[5]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Unbind only after the index buffer is attached, and before other code can bind an index
    // buffer and change this mesh's array.
    glBindVertexArray(0);
    gl->version = mesh.Version();
    return *gl;
}

// Leaves the texture bound on the active unit, even when nothing had to be uploaded; BindMaterial
// depends on that. Render textures go to Target, as their pixels come from drawing and not from
// memory.
GlTexture& GlRenderer::Upload(const Texture& texture) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) return Target(*target);
    auto* gl = dynamic_cast<GlTexture*>(texture.Gpu());
    if (!gl || gl->generation != Window::ContextGeneration()) {
        auto fresh = std::make_unique<GlTexture>();
        glGenTextures(1, &fresh->texture);
        gl = fresh.get();
        texture.SetGpu(std::move(fresh));
    }
    glBindTexture(GL_TEXTURE_2D, gl->texture);
    if (gl->version != texture.Version()) {
        // Whatever is not a RenderTexture is taken to be a Texture2D without a check, so a new
        // kind of Texture needs its own branch before this.
        const auto& picture = static_cast<const Texture2D&>(texture);
        // Formats other than RGBA8 and RGB8 are uploaded as a single red channel.
        const GLenum format = picture.Format() == TextureFormat::RGBA8  ? GL_RGBA
                              : picture.Format() == TextureFormat::RGB8 ? GL_RGB
                                                                        : GL_RED;
        const GLenum internal = format == GL_RGBA ? GL_RGBA8 : format == GL_RGB ? GL_RGB8 : GL_R8;
        // Rows are tightly packed. An RGB picture 3 pixels wide has rows of 9 bytes, where GL's
        // default alignment of 4 would step by 12.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), picture.Width(), picture.Height(), 0, format,
                     GL_UNSIGNED_BYTE, picture.Bytes().data());
        // A picture with no pixels has no base level to reduce, so it keeps the plain filter.
        // Sampling state is refreshed under the same version test as the pixels.
        const bool mipChain = picture.HasMipChain() && picture.Width() > 0 && picture.Height() > 0;
        if (mipChain) glGenerateMipmap(GL_TEXTURE_2D);
        ApplySampling(texture, mipChain);
        gl->version = texture.Version();
    }
    return *gl;
}

// Returns the texture and framebuffer behind a render texture, creating them on first use, and
// leaves the texture bound on the active unit as Upload promises.
GlTexture& GlRenderer::Target(const RenderTexture& target) {
    auto* gl = dynamic_cast<GlTexture*>(target.Gpu());
    if (!gl || gl->generation != Window::ContextGeneration()) {
        // A texture first met as a sampler is made in the middle of a pass: keep that pass's target bound.
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        auto fresh = std::make_unique<GlTexture>();
        glGenTextures(1, &fresh->texture);
        glBindTexture(GL_TEXTURE_2D, fresh->texture);
        // Storage is allocated without contents and sized only here; Scratch and DrawDepthPictures
        // make a new RenderTexture when they need another size.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.Width(), target.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &fresh->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, fresh->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fresh->texture, 0);
        // Depth goes into a renderbuffer, which shaders cannot sample. Effects that read depth use
        // the pictures from DrawDepthPictures instead.
        if (target.HasDepth()) {
            glGenRenderbuffers(1, &fresh->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, fresh->depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.Width(), target.Height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fresh->depth);
        }
        // An incomplete framebuffer is logged but still kept, so the message comes once per
        // creation and not once per frame.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error(
                fmt::format("render texture of {}x{} cannot be drawn into", target.Width(), target.Height()));
        }
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
        gl = fresh.get();
        target.SetGpu(std::move(fresh));
    }
    glBindTexture(GL_TEXTURE_2D, gl->texture);
    if (gl->version != target.Version()) {
        ApplySampling(target);
        gl->version = target.Version();
    }
    return *gl;
}

// Selects where drawing goes; a null target is the window. The viewport holds x, y, width and
// height in pixels, rounded to whole ones.
void GlRenderer::BindTarget(const RenderTexture* target, const Vector4& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? Target(*target).framebuffer : 0);
    const GLint x = GLint(std::lround(viewport.x)), y = GLint(std::lround(viewport.y));
    const GLsizei w = GLsizei(std::lround(viewport.z)), h = GLsizei(std::lround(viewport.w));
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so matching the two keeps a camera's
    // clear inside its own rectangle while the scissor test is on.
    glScissor(x, y, w, h);
}

// Returns scratch image 0 or 1 at the given size. Asking for another size destroys the old image,
// so a reference from an earlier call is valid only while the size stays the same.
RenderTexture& GlRenderer::Scratch(int index, Vector2Int size) {
    auto& slot = _scratch[index];
    if (!slot || slot->Width() != size.x || slot->Height() != size.y) {
        slot = std::make_unique<RenderTexture>(size.x, size.y, true);
    }
    return *slot;
}

// Sends the renderer's own uniforms to the current program, so glUseProgram must come first.
// Uniforms the program lacks have no location and are skipped.
void GlRenderer::SetFrameUniforms(const GlProgram& program, const Pass& pass, bool receiveShadows) {
    const auto mat = [&](const char* name, const Matrix4& m) {
        if (const GLint at = program.Frame(name); at >= 0)
            glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m));
    };
    const auto vec = [&](const char* name, const Vector4& v) {
        if (const GLint at = program.Frame(name); at >= 0) glUniform4fv(at, 1, glm::value_ptr(v));
    };
    const auto col = [&](const char* name, const Color& c) { vec(name, {c.r, c.g, c.b, c.a}); };
    mat("u_view", pass.view);
    mat("u_projection", pass.projection);
    // Without a camera the program's other uniforms keep whatever values it was last given.
    if (!pass.plan) return;
    const CameraFrame& camera = *pass.plan->camera;
    const FrameSettings& s = camera.settings;
    const DirectionalLight& light = camera.light;
    mat("u_inverseViewProjection", glm::inverse(pass.projection * pass.view));
    vec("u_cameraPosition", Vector4(pass.plan->position, 1.0f));
    // The light's direction is the way it travels, while the shader gets the unit vector back
    // toward it. A zero direction cannot be normalized, so up is used.
    const Vector3 toLight = glm::length(light.direction) > 0.0f ? -glm::normalize(light.direction) : kUp;
    vec("u_lightDirection", Vector4(toLight, 0.0f));
    // A disabled light is sent as a black one, so no separate shader variant is needed. The
    // intensity scales all four components and so also ends up in w.
    const float intensity = light.enabled ? light.intensity : 0.0f;
    vec("u_lightColor", Vector4(light.color.r, light.color.g, light.color.b, 1.0f) * intensity);
    col("u_ambientSky", s.ambientSky);
    col("u_ambientEquator", s.ambientEquator);
    col("u_ambientGround", s.ambientGround);
    col("u_skyTop", s.skyTop);
    col("u_skyHorizon", s.skyHorizon);
    col("u_skyBottom", s.skyBottom);
    col("u_fogColor", s.fogColor);
    vec("u_fogParams", {s.fogDensity, s.fogStart, s.fogEnd, 0.0f});
    if (const GLint at = program.Frame("u_fogMode"); at >= 0) {
        // 0 means no fog, so the modes are shifted up by one: a mode of value 0 is sent as 1.
        glUniform1i(at, s.fog ? 1 + static_cast<int>(s.fogMode) : 0);
    }
    mat("u_shadowMatrix", pass.plan->lightViewProjection);
    // The shadow pass never asks for shadows, since it is writing the very map it would read.
    const bool shadows = pass.plan->shadows && receiveShadows && !pass.shadowPass;
    // Holds strength (0 when shadows are off), softness, texel size and the inverse of the depth
    // range. The floor of 1e-3 turns a range of 0 into 1000 and not a division by zero.
    vec("u_shadowParams",
        {shadows ? std::clamp(light.shadowStrength, 0.0f, 1.0f) : 0.0f, std::max(light.shadowSoftness, 0.0f),
         1.0f / float(kShadowMapSize), 1.0f / std::max(pass.plan->shadowDepthRange, 1e-3f)});
}

// Fills the program's remaining uniforms from the material, choosing the getter by each uniform's
// GL type. Types not listed are left alone.
void GlRenderer::BindMaterial(const GlProgram& program, const Material& material) {
    _textureUnit = 0;
    for (const GlUniform& u : program.uniforms) {
        switch (u.type) {
            case GL_FLOAT_VEC4:
                glUniform4fv(u.location, 1, glm::value_ptr(material.GetVector(u.name)));
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(u.location, 1, glm::value_ptr(Vector3(material.GetVector(u.name))));
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(u.location, 1, glm::value_ptr(Vector2(material.GetVector(u.name))));
                break;
            case GL_FLOAT_MAT4:
                glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(material.GetMatrix(u.name)));
                break;
            case GL_FLOAT:
                glUniform1f(u.location, material.GetFloat(u.name));
                break;
            case GL_INT:
            case GL_BOOL:
                glUniform1i(u.location, material.GetInt(u.name));
                break;
            case GL_SAMPLER_2D_SHADOW:
                // Each sampler takes the next unit, the first 0 and the second 1. A shadow sampler
                // gets the renderer's shadow map whatever the material holds.
                glActiveTexture(GL_TEXTURE0 + GLenum(_textureUnit));
                glBindTexture(GL_TEXTURE_2D, _shadowTexture);
                glUniform1i(u.location, _textureUnit++);
                break;
            case GL_SAMPLER_2D: {
                // The unit must be active before Upload, which binds to whichever unit is active.
                glActiveTexture(GL_TEXTURE0 + GLenum(_textureUnit));
                const Texture* texture = material.GetTexture(u.name);
                // The material's own texture wins, then a global of the same name, then _white.
                if (!texture && !_globals.empty()) {
                    if (const auto it = _globals.find(u.name); it != _globals.end()) texture = it->second;
                }
                Upload(texture ? *texture : static_cast<const Texture&>(_white));
                glUniform1i(u.location, _textureUnit++);
                break;
            }
            default:
                break;
        }
    }
    // Binds made between draws, such as those in BindTarget, then land on unit 0, which the next
    // call here assigns afresh.
    glActiveTexture(GL_TEXTURE0);
}

// Draws one submesh once for each world matrix. The caller has already bound the target; a program
// that failed to build or a submesh out of range draws nothing.
void GlRenderer::DrawWith(const Mesh& mesh, int submesh, const Material& material,
                          std::span<const Matrix4> worlds, const Pass& pass, bool receiveShadows) {
    const Material& used = pass.shadowPass    ? _shadowMaterial
                           : pass.replacement ? *pass.replacement
                                              : material;
    const GlProgram& program = ProgramFor(*used.GetShader(), used.Keywords());
    if (!program.id) return;
    const GlMesh& gl = Upload(mesh);
    if (submesh < 0 || size_t(submesh) >= gl.submeshes.size()) return;

    glUseProgram(program.id);
    SetFrameUniforms(program, pass, receiveShadows);
    BindMaterial(program, used);

    // With culling off both sides of a surface cast a shadow, so single-sided meshes cast one from
    // either direction.
    if (pass.shadowPass) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
    } else {
        const int source = used.BlendSource(), destination = used.BlendDestination();
        // One and zero just overwrite the target, which is what disabled blending does.
        if (source == kBlendOne && destination == kBlendZero) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 *
            // 0.5 = 0.75. Weighting it by source alpha would give 0.5.
            glBlendFuncSeparate(BlendFactor(source), BlendFactor(destination), GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        // The depth mask also governs glClear, which is why passes that clear depth first set it
        // back to true.
        glDepthMask(used.ZWrite() && !pass.overlay ? GL_TRUE : GL_FALSE);
        // Culling comes from the item's own material even under a replacement, so a two-sided item
        // stays two-sided in the depth pictures.
        const CullMode cull = material.Cull();
        if (cull == CullMode::Off || pass.overlay) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    if (pass.overlay || (!pass.shadowPass && used.RenderQueue() >= kQueueOverlay))
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);

    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // New storage replaces the old contents while the buffer id stays, so the vertex arrays that
    // refer to it remain valid.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(worlds.size() * sizeof(Matrix4)), worlds.data(), GL_STREAM_DRAW);
    glBindVertexArray(gl.vao);
    // The offset is in bytes: a submesh starting at index 6 begins at byte 24.
    const auto [first, count] = gl.submeshes[size_t(submesh)];
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                            BufferOffset(first * sizeof(uint32_t)), GLsizei(worlds.size()));
    glBindVertexArray(0);
}

void GlRenderer::Draw(const Batch& batch, const Pass& pass) {
    DrawWith(*batch.mesh, batch.submesh, *batch.material, batch.worlds, pass, batch.receiveShadows);
}

// Renders the shadow casters' depth as seen from the light. It leaves its own framebuffer bound
// and the scissor test off, so DrawCamera runs it before binding the camera's target.
void GlRenderer::DrawShadowMap(const CameraPlan& plan) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // A rectangle left from earlier drawing would otherwise limit the clear to part of the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth slightly away from the light, by slope and by a constant, so lit
    // surfaces do not shadow themselves.
    glPolygonOffset(1.5f, 4.0f);
    // The light's matrix already combines view and projection, so the view is the identity.
    Pass pass{&plan, Matrix4(1.0f), plan.lightViewProjection, true, false};
    for (const Batch& batch : plan.shadowCasters) Draw(batch, pass);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::DrawSky(const CameraPlan& plan) {
    // As an overlay the sky neither tests nor writes depth, so batches drawn afterwards cover it
    // at any distance.
    Pass pass{&plan, plan.view, plan.projection, false, true};
    const GlProgram& program = ProgramFor(*_skyMaterial.GetShader(), {});
    if (!program.id) return;
    const Matrix4 identity(1.0f);
    // The sky program places the quad itself; the pass matrices only give it the view rays.
    DrawWith(_screenQuad, 0, _skyMaterial, std::span(&identity, 1), pass, false);
}

// Draws the camera's lines on top of its picture in a single call. It bypasses DrawWith, so it
// sets the blend and depth state itself.
void GlRenderer::DrawLines(const CameraPlan& plan) {
    if (plan.camera->lines.empty()) return;
    const GlProgram& program = ProgramFor(*_lineMaterial.GetShader(), {});
    if (!program.id) return;
    struct Vertex {
        Vector3 position;
        Color color;
    };
    std::vector<Vertex> vertices;
    for (const Line& line : plan.camera->lines) {
        vertices.push_back({line.from, line.color});
        vertices.push_back({line.to, line.color});
    }
    glUseProgram(program.id);
    Pass pass{&plan, plan.view, plan.projection, false, true};
    SetFrameUniforms(program, pass, false);
    BindMaterial(program, _lineMaterial);
    glBindVertexArray(_lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, _lineBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(kAttrColor);
    glVertexAttribPointer(kAttrColor, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          BufferOffset(offsetof(Vertex, color)));
    // Lines have no instances, so the model columns are switched off and constants supply an
    // identity matrix. This leaves meshes alone, as their vertex arrays enable those columns for
    // themselves.
    for (GLuint column = 0; column < 4; ++column) {
        glDisableVertexAttribArray(kAttrModel + column);
        glVertexAttrib4fv(kAttrModel + column, glm::value_ptr(Matrix4(1.0f)[int(column)]));
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_LINES, 0, GLsizei(vertices.size()));
    glBindVertexArray(0);
}

// Runs a material over the whole viewport of the target already bound. It works on a copy, so
// setting the source as main texture does not change the caller's material.
void GlRenderer::FullScreen(const Texture* source, const Material& material) {
    Material pass = material.Copy();
    // The shared pointer has no owner and deletes nothing, so `source` must outlive the draw. With
    // a null source the material keeps its own main texture.
    if (source)
        pass.SetMainTexture(
            std::shared_ptr<Texture>(std::shared_ptr<Texture>(), const_cast<Texture*>(source)));
    const Matrix4 identity(1.0f);
    Pass screen{nullptr, Matrix4(1.0f), Matrix4(1.0f), false, true};
    DrawWith(_screenQuad, 0, pass, std::span(&identity, 1), screen, false);
}

void GlRenderer::DrawReplaced(const CameraPlan& plan, RenderTexture& into, const Material& replacement,
                              Color clear) {
    // The scissor test is still on from DrawCamera, so the clear below touches only the camera's
    // viewport.
    BindTarget(&into, plan.viewportPixels);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Pass pass{&plan, plan.view, plan.projection, false, false, &replacement};
    for (const Batch& batch : plan.batches) {
        if (batch.queue < kQueueTransparent) Draw(batch, pass);
    }
}

// Opaque items again, once per picture asked for: depth packed into rgb, and the world normal (rgb) with the
// distance along the view over the far clip (a).
void GlRenderer::DrawDepthPictures(const CameraPlan& plan) {
    const int flags = plan.camera->depthTextures;
    const auto sized = [&](std::unique_ptr<RenderTexture>& slot) -> RenderTexture& {
        // Sized like the whole target, as the scratch images are, so a pixel lies at the same
        // place in the picture and in the image being processed.
        if (!slot || slot->Width() != plan.targetSize.x || slot->Height() != plan.targetSize.y) {
            slot = std::make_unique<RenderTexture>(plan.targetSize.x, plan.targetSize.y, true);
            // Depth packed across channels cannot be averaged: blending two packed values would
            // unpack to a depth belonging to neither.
            slot->SetFilter(TextureFilter::Point);
            slot->SetWrap(TextureWrap::Clamp);
        }
        return *slot;
    };
    if (flags & kCameraDepthTexture) {
        RenderTexture& depth = sized(_depthPicture);
        DrawReplaced(plan, depth, _depthMaterial, kWhite);
        _globals["_CameraDepthTexture"] = &depth;
    }
    if (flags & kCameraDepthNormalsTexture) {
        RenderTexture& normals = sized(_depthNormalsPicture);
        // Alpha 1 stands for the far clip, so pixels no opaque item covers read as farthest away.
        DrawReplaced(plan, normals, _depthNormalsMaterial, {0.5f, 0.5f, 0.5f, 1.0f});
        _globals["_CameraDepthNormalsTexture"] = &normals;
    }
}

// Draws one camera from shadow map to final image. Without effects it draws straight into the
// camera's target; otherwise the image moves between the scratch images first.
void GlRenderer::DrawCamera(const CameraPlan& plan) {
    const CameraFrame& camera = *plan.camera;
    if (plan.shadows) DrawShadowMap(plan);

    std::vector<const Material*> effects;
    for (const Material* effect : camera.effects) {
        // Entries that cannot draw are dropped up front, because the count decides which scratch
        // image holds the result and which pass is the last.
        if (effect && effect->GetShader()) effects.push_back(effect);
    }
    const bool chained = bool(camera.imageEffects);
    // With effects the camera draws into scratch first, then each effect passes it on.
    RenderTexture* drawTarget = effects.empty() && !chained ? camera.target : &Scratch(0, plan.targetSize);
    BindTarget(drawTarget, plan.viewportPixels);
    glEnable(GL_SCISSOR_TEST);
    // An earlier draw may have left depth writes off, and the clear would then skip depth.
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case ClearMode::Sky:
        case ClearMode::SolidColor: {
            // The horizon color remains as the background if the sky program did not build.
            const Color c = camera.clear == ClearMode::Sky ? camera.settings.skyHorizon : camera.background;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case ClearMode::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::Nothing:
            break;
    }
    if (camera.clear == ClearMode::Sky) DrawSky(plan);
    const Pass pass{&plan, plan.view, plan.projection, false, false};
    for (const Batch& batch : plan.batches) Draw(batch, pass);
    DrawLines(plan);

    for (size_t i = 0; i < effects.size(); ++i) {
        // Two effects go scratch 0 to 1, then 1 to the camera's target. With an imageEffects
        // callback no pass here is the last, and the result stays in scratch for it.
        const bool last = i + 1 == effects.size() && !chained;
        RenderTexture& from = Scratch(int(i % 2), plan.targetSize);
        RenderTexture* to = last ? camera.target : &Scratch(int((i + 1) % 2), plan.targetSize);
        BindTarget(to, last ? plan.viewportPixels : Vector4(0, 0, plan.targetSize.x, plan.targetSize.y));
        FullScreen(&from, *effects[i]);
    }
    if (chained) {
        // Must run before the callback, whose materials look the pictures up by name.
        DrawDepthPictures(plan);
        // From here until the reset, Blit limits itself to the camera's viewport when it writes to
        // the camera's target.
        _inEffects = true;
        _effectTarget = camera.target;
        _effectViewport = plan.viewportPixels;
        // Each pass swaps images, so the result is in 0 after an even number of effects and in 1
        // after an odd number.
        camera.imageEffects(Scratch(int(effects.size() % 2), plan.targetSize));
        _inEffects = false;
        // Drops the pictures so that the next camera's materials do not read this one's depth.
        _globals.clear();
    }
    glDisable(GL_SCISSOR_TEST);
}

FrameStats GlRenderer::Render(const Frame& frame) {
    FramePlan plan = PlanFrame(frame, _window.PixelSize(), _faults);
    for (const CameraPlan& camera : plan.cameras) DrawCamera(camera);
    if (!plan.overlay.empty()) {
        // The overlay goes to the window after all cameras, and so on top of them.
        BindTarget(nullptr, Vector4(0, 0, plan.windowSize.x, plan.windowSize.y));
        // One unit is one pixel with the origin at the lower left: in a window 800 wide, x = 400
        // lands at 0 in clip space, the middle.
        const Matrix4 pixels = glm::orthoLH_NO(0.0f, float(plan.windowSize.x), 0.0f, float(plan.windowSize.y),
                                               -1000.0f, 1000.0f);
        const Pass pass{nullptr, Matrix4(1.0f), pixels, false, true};
        for (const Batch& batch : plan.overlay) Draw(batch, pass);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A member of a local is not moved on return by itself, so the move is spelled out.
    return std::move(plan.stats);
}

// Draws `source` through a material into `target`, or into the window when that is null. It ends
// with the window's framebuffer bound, so later drawing must bind its own target.
void GlRenderer::Blit(const Texture* source, RenderTexture* target, const Material& material) {
    if (!material.GetShader()) {
        Log::Error("blit through a material without a shader");
        return;
    }
    const Vector2Int size = target ? Vector2Int(target->Width(), target->Height()) : _window.PixelSize();
    const Vector4 area =
        _inEffects && target == _effectTarget ? _effectViewport : Vector4(0, 0, size.x, size.y);
    if (source && source == target) {
        // Reading and writing one texture at once is undefined; go through scratch.
        RenderTexture& copy = Scratch(1, size);
        BindTarget(&copy, Vector4(0, 0, size.x, size.y));
        FullScreen(source, _copyMaterial);
        source = &copy;
    }
    BindTarget(target, area);
    FullScreen(source, material);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads a target, or the window when null, as four bytes per pixel. GL starts at the lower left,
// so the first row in the result is the bottom one.
PixelImage GlRenderer::ReadPixels(const RenderTexture* target) {
    PixelImage image;
    const Vector2Int size = target ? Vector2Int(target->Width(), target->Height()) : _window.PixelSize();
    image.width = size.x;
    image.height = size.y;
    // Widening before the multiplication keeps large sizes from overflowing int; 640 by 480 needs
    // 1,228,800 bytes.
    image.rgba.resize(size_t(size.x) * size_t(size.y) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? Target(*target).framebuffer : 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateGl(Window& window) { return std::make_unique<GlRenderer>(window); }

}  // namespace engine
