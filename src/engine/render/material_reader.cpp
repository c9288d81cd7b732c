// Materials in content:
//
//   type: Material
//   shader: lit                      a shader of common/shaders, by name
//   color: "#ff5a4e"                 "_Color"
//   colors: {_EmissionColor: "#202020"}
//   floats: {_Glossiness: 0.4}
//   textures: {_MainTex: common/textures/stripes.png}
//   keywords: [_EMISSION]
//   queue: 3000
//   blend: [5, 10]                   source and destination factors by code
//   cull: Off
#include "engine/content/content.h"
#include "engine/object/world_base.h"
#include "engine/reflect/serializer.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// Creates the material first and fills it from the node, reporting problems to the context instead
// of throwing them. Without a usable `shader:` entry it returns the material at once, with the
// other keys unread.
Object* ReadMaterial(WorldBase& world, const std::string&, const ContentNode& node, LoadContext& context) {
    Material& material = world.CreateAsset<Material>();
    const ContentNode* shader = node.Find("shader");
    if (!shader || !shader->IsScalar()) {
        context.Error(node, "a material names its `shader:` (lit, unlit, transparent, particle, ...)");
        return &material;
    }
    try {
        material.SetShader(FindShader(shader->Text()));
    } catch (const std::exception& e) {
        // An unknown shader is reported at its own node and reading goes on, so mistakes in later
        // keys show up in the same load.
        context.Error(*shader, e.what());
    }
    // Read before `colors`, so a "_Color" entry there replaces this one.
    if (const ContentNode* color = node.Find("color")) {
        Color c;
        if (detail::ReadColor(*color, context, c)) material.SetMainColor(c);
    }
    // Shared by the maps below: a missing key is fine, anything but a map is an error, and each
    // entry goes to `read` with its property name.
    auto eachEntry = [&](const char* key, auto&& read) {
        const ContentNode* map = node.Find(key);
        if (!map) return;
        if (!map->IsMap()) {
            context.Error(*map, fmt::format("expected a map of {} by property name", key));
            return;
        }
        for (const auto& [name, value] : map->Entries()) {
            map->Find(name);
            read(name, value);
        }
    };
    eachEntry("colors", [&](const std::string& name, const ContentNode& value) {
        Color c;
        if (detail::ReadColor(value, context, c)) material.SetColor(name, c);
    });
    eachEntry("floats", [&](const std::string& name, const ContentNode& value) {
        float f = 0;
        if (detail::ReadFloat(value, context, f)) material.SetFloat(name, f);
    });
    eachEntry("vectors", [&](const std::string& name, const ContentNode& value) {
        Vector4 v{0.0f};
        Serializer<Vector4>::Read(v, value, context);
        // A name ending in "_ST" sets a texture's scale and offset. That works although textures
        // are read later, since SetTexture keeps them.
        material.SetVector(name, v);
    });
    eachEntry("textures", [&](const std::string& name, const ContentNode& value) {
        Object* texture = context.Resolve(value, nullptr, TypeOf<Texture>());
        // The cast gives null when nothing was resolved or the object isn't a texture, and the
        // property then stays unset.
        if (auto* asset = dynamic_cast<Texture*>(texture)) material.SetTexture(name, Ref<Texture>(asset));
    });
    if (const ContentNode* keywords = node.Find("keywords")) {
        for (const ContentNode& keyword : keywords->Items()) material.EnableKeyword(keyword.Text());
    }
    if (const ContentNode* queue = node.Find("queue")) {
        long long q = 0;
        if (detail::ReadInt(*queue, context, q)) material.SetRenderQueue(static_cast<int>(q));
    }
    if (const ContentNode* blend = node.Find("blend")) {
        float codes[2] = {};
        if (detail::ReadFloats(*blend, context, codes, 2, "blend factor codes")) {
            // The codes are read as floats and cut to integers; [5, 10] gives source alpha and one
            // minus source alpha, the usual transparency.
            material.SetBlend(static_cast<int>(codes[0]), static_cast<int>(codes[1]));
        }
    }
    // Without this key the material's cull mode stays unset and the shader's own applies.
    if (const ContentNode* cull = node.Find("cull")) {
        CullMode mode = CullMode::Back;
        Serializer<CullMode>::Read(mode, *cull, context);
        material.SetCull(mode);
    }
    return &material;
}

// Exists for its initialiser, which registers the reader during static initialisation, so nothing
// has to call it.
const bool kMaterialReader = [] {
    RegisterAssetReader("Material", &ReadMaterial);
    return true;
}();

}  // namespace
}  // namespace engine
