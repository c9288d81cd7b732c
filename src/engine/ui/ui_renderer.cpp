/*
 * Turns the canvases of a world into draw items for one frame. AppendInterface sorts the shown
 * root canvases, has each build its draw list, cuts every batch to its clip rectangle, and gives
 * what is left a mesh and a material from the pool. The pool, the textures and the shaders live in
 * the world's InterfaceDrawing and are reused from frame to frame. The pool has to be restarted
 * before a frame's first batch, and the glyph atlas must have settled before its pixels are
 * uploaded.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/object/world_base.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {

namespace {

// One per world, kept between frames through WorldBase::Statics.
struct InterfaceDrawing {
    DrawPool pool;
    std::shared_ptr<Texture2D> white;
    std::shared_ptr<Texture2D> atlas;
    // With atlasVersion, tells which pixels `atlas` holds now, so that UploadAtlas can skip an
    // unchanged atlas.
    const GlyphAtlas* atlasSource = nullptr;
    uint64_t atlasVersion = 0;
    std::shared_ptr<Shader> imageShader;
    std::shared_ptr<Shader> textShader;
};

void UploadAtlas(InterfaceDrawing& drawing, const GlyphAtlas& atlas) {
    if (drawing.atlas && drawing.atlasSource == &atlas && drawing.atlasVersion == atlas.Version() &&
        drawing.atlas->Width() == atlas.Width() && drawing.atlas->Height() == atlas.Height()) {
        return;
    }
    // The texture is made anew only when the size differs; new glyphs in an atlas of the same size
    // just replace its bytes.
    if (!drawing.atlas || drawing.atlas->Width() != atlas.Width() ||
        drawing.atlas->Height() != atlas.Height()) {
        drawing.atlas = std::make_shared<Texture2D>(atlas.Width(), atlas.Height(), TextureFormat::R8);
        drawing.atlas->SetWrap(TextureWrap::Clamp);
    }
    // Row 0 of the atlas is v = 0, as row 0 of the texture's bytes is.
    const auto pixels = atlas.Pixels();
    drawing.atlas->SetBytes(std::vector<uint8_t>(pixels.begin(), pixels.end()));
    drawing.atlasSource = &atlas;
    drawing.atlasVersion = atlas.Version();
}

// A point of a polygon being clipped.
struct ClipVertex {
    Vector3 position;
    Vector2 uv;
    Vector4 color;
};

// Gives `a` at t = 0 and `b` at t = 1.
ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            a.color + (b.color - a.color) * t};
}

// Cuts a convex polygon by one line across `axis` (0 is x, 1 is y) and keeps the points in order,
// so the winding survives. Each edge from a to b gives a if it is inside, then the crossing point
// if the edge passes the limit. From x = 0 to x = 10 with a lower limit of 4, only the point at t
// = 0.4 comes out of that edge.
std::vector<ClipVertex> ClipEdge(const std::vector<ClipVertex>& polygon, int axis, float limit,
                                 bool keepBelow) {
    std::vector<ClipVertex> out;
    const auto inside = [&](const ClipVertex& v) {
        return keepBelow ? v.position[axis] <= limit : v.position[axis] >= limit;
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const ClipVertex& a = polygon[i];
        const ClipVertex& b = polygon[(i + 1) % polygon.size()];
        const bool aIn = inside(a);
        const bool bIn = inside(b);
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            // The ends lie on different sides of the limit, so their coordinates differ and the
            // divisor is not zero.
            const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
            out.push_back(Mix(a, b, t));
        }
    }
    return out;
}

}  // namespace

// Rebuilds the batch with vertices of its own for each triangle, as cut triangles can no longer
// share them. Clearing `clipped` at the end makes a second call do nothing.
void ClipBatch(UiBatch& batch) {
    if (!batch.clipped) return;
    const TextRect& clip = batch.clip;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        std::vector<ClipVertex> polygon;
        for (size_t k = 0; k < 3; ++k) {
            const UiVertex& v = batch.vertices[batch.indices[i + k]];
            polygon.push_back({v.position, v.uv, {v.color.r, v.color.g, v.color.b, v.color.a}});
        }
        // The four cuts run one after another, each on the result of the last. Each can add at
        // most one point, so a triangle ends with seven at most.
        polygon = ClipEdge(polygon, 0, clip.x, false);
        if (!polygon.empty()) polygon = ClipEdge(polygon, 0, clip.Right(), true);
        if (!polygon.empty()) polygon = ClipEdge(polygon, 1, clip.y, false);
        if (!polygon.empty()) polygon = ClipEdge(polygon, 1, clip.Top(), true);
        if (polygon.size() < 3) continue;
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const ClipVertex& p : polygon) {
            vertices.push_back({p.position, p.uv, {p.color.x, p.color.y, p.color.z, p.color.w}});
        }
        // A convex polygon is split as a fan around its first point: four points 0 to 3 give the
        // triangles 0, 1, 2 and 0, 2, 3.
        for (uint32_t k = 1; k + 1 < polygon.size(); ++k)
            indices.insert(indices.end(), {first, first + k, first + k + 1});
    }
    batch.vertices = std::move(vertices);
    batch.indices = std::move(indices);
    batch.clipped = false;
}

namespace {

// Makes `mesh` hold the batch's triangles, with their positions, uvs and colours, and their bounds.
void FillMesh(Mesh& mesh, const UiBatch& batch) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    positions.reserve(batch.vertices.size());
    uvs.reserve(batch.vertices.size());
    colors.reserve(batch.vertices.size());
    for (const UiVertex& vertex : batch.vertices) {
        positions.push_back(vertex.position);
        uvs.push_back(vertex.uv);
        colors.push_back(vertex.color);
    }
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetUv(std::move(uvs));
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(batch.indices);
    mesh.RecalculateBounds();
}

}  // namespace

DrawPool::DrawPool() = default;
DrawPool::~DrawPool() = default;

std::pair<Mesh&, Material&> DrawPool::Take(const UiBatch& batch) {
    // Grows by one pair when all are in use. The pairs are held by pointer, so references handed
    // out earlier survive the growth of the vectors.
    if (_used == _meshes.size()) {
        _meshes.push_back(std::make_unique<Mesh>());
        _materials.push_back(std::make_unique<Material>());
    }
    Mesh& mesh = *_meshes[_used];
    Material& material = *_materials[_used];
    ++_used;
    FillMesh(mesh, batch);
    // Wipes what the last user of this material set, such as a text batch's outline, before an
    // image batch takes it.
    material = Material();
    return {mesh, material};
}

void AppendInterface(WorldBase& world, Frame& frame) {
    auto& drawing = world.Statics<InterfaceDrawing>();
    // Comes before the early returns, so a frame that draws no interface leaves the pool with no
    // pair in use.
    drawing.pool.Restart();
    std::vector<Canvas*> roots;
    for (Canvas* canvas : world.FindAll<Canvas>()) {
        if (canvas->IsRootCanvas() && canvas->IsShown()) roots.push_back(canvas);
    }
    // Camera canvases sit beneath overlays; within each, the lower sort order draws first.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->Mode() == Canvas::RenderMode::Overlay;
        const bool bOverlay = b->Mode() == Canvas::RenderMode::Overlay;
        // Any overlay comes after any other canvas: a camera canvas of order 5 still draws before
        // an overlay of order 0. Equal orders keep the order in which the canvases were found.
        if (aOverlay != bOverlay) return bOverlay;
        return a->SortOrder() < b->SortOrder();
    });
    if (roots.empty()) return;
    if (!drawing.white) {
        drawing.white = std::make_shared<Texture2D>(1, 1);
        drawing.white->SetPixel(0, 0, kWhite);
    }
    try {
        // A shader that was found is kept; one that was not stays null and is looked up again on
        // the next call.
        if (!drawing.imageShader) drawing.imageShader = FindShader("sprite");
        if (!drawing.textShader) drawing.textShader = FindShader("text");
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("the interface cannot be drawn: {}", failure.what()));
        return;
    }
    // A canvas whose text grows the shared atlas moves the uvs of the canvases built before it.
    const GlyphAtlas& atlas = UiFonts().Atlas();
    std::vector<UiDrawList> lists;
    // All lists are built again until a whole pass leaves the atlas size alone, in four passes at
    // most. `lists` runs parallel to `roots`.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const uint64_t size = atlas.SizeVersion();
        lists.clear();
        for (Canvas* canvas : roots) lists.push_back(canvas->BuildDrawList());
        if (atlas.SizeVersion() == size) break;
    }
    for (size_t c = 0; c < roots.size(); ++c) {
        Canvas* canvas = roots[c];
        UiDrawList& list = lists[c];
        // Over the world, the canvas's own order holds among its batches, as depth no longer settles it.
        const bool overWorld = list.worldSpace && canvas->OverWorld();
        int order = 0;
        for (UiBatch& batch : list.batches) {
            // Clipping comes before Take, so a batch that is cut away entirely uses no pair from
            // the pool.
            ClipBatch(batch);
            if (batch.indices.empty()) continue;
            auto [mesh, material] = drawing.pool.Take(batch);
            if (batch.kind == UiMaterialKind::Text && batch.atlas) {
                UploadAtlas(drawing, *batch.atlas);
                material.SetShader(drawing.textShader);
                material.SetMainTexture(std::static_pointer_cast<Texture>(drawing.atlas));
                material.SetFloat("_Spread", static_cast<float>(Font::kSdfSpread));
                // Outline and shadow come in screen pixels; the shader measures in atlas pixels.
                const float atlasPerPixel = batch.text.fontSize > 0.0f
                                                ? static_cast<float>(Font::kSdfSize) / batch.text.fontSize
                                                : 1.0f;
                material.SetColor("_OutlineColor", batch.text.outlineColor);
                material.SetFloat("_OutlineWidth", std::min(batch.text.outlineWidth * atlasPerPixel,
                                                            static_cast<float>(Font::kSdfSpread) - 1.0f));
                // A zero offset means no shadow, whatever its colour says, so the colour is made
                // clear.
                const bool shadow = batch.text.shadowOffset != Vector2{0.0f};
                material.SetColor("_ShadowColor", shadow ? batch.text.shadowColor : kClear);
                const Vector2 offset = batch.text.shadowOffset * atlasPerPixel;
                material.SetVector("_ShadowOffset", {offset.x, offset.y, 0.0f, 0.0f});
            } else {
                material.SetShader(drawing.imageShader);
                // A runtime texture wins over a named one, and the white pixel serves when neither
                // gives a texture.
                Texture* texture = batch.runtimeTexture;
                if (!texture && !batch.texture.empty())
                    texture = world.GetContent().Load<Texture2D>(batch.texture);
                if (texture) {
                    material.SetMainTexture(Ref<Texture>(texture));
                } else {
                    material.SetMainTexture(std::static_pointer_cast<Texture>(drawing.white));
                }
            }
            if (overWorld) material.SetRenderQueue(kQueueOverlay);
            // The matrix is the identity, so the vertices are drawn where the draw list put them.
            // The last value counts up only over the world, which makes later batches sort after
            // earlier ones.
            const DrawItem item{&mesh,
                                &material,
                                0,
                                Matrix4(1.0f),
                                canvas->GetGameObject().Layer(),
                                false,
                                false,
                                overWorld ? order++ : 0};
            if (list.worldSpace) {
                // Each camera gets its own copy of the item, so the cameras must already be in the
                // frame when this runs.
                for (CameraFrame& camera : frame.cameras) camera.items.push_back(item);
            } else {
                frame.overlay.push_back(item);
            }
        }
    }
}

}  // namespace engine
