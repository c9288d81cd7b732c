/*
 * Works on the sprite renderer of the same object through three interface buttons and the Mesh
 * operation. DrawDebug and Mesh only read the sprite; PerformOverrideGeometry and Pat3 hand it new
 * geometry as a list of pixel positions and a list of indices into it, three to a triangle.
 * Started fetches the renderer, and the other methods use it without a check, so the object needs
 * one.
 */
#include "interface/developer/sprite_mesh_override.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/gui/gui.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ref/ref.h"
#include "engine/reflect/rect_serializer.h"
#include "engine/world/scene_renderer.h"
#include "engine/world/world.h"

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Rect kPat3Button{10.0f, 100.0f, 200.0f, 30.0f};
// Lines are added once per click rather than every frame, so they need a lifetime of their own to
// stay in view.
constexpr float kDebugLineSeconds = 100.0f;
constexpr float kNudgePixels = 5.0f;

// Two decimals are kept, so differences below about 0.01 may not show in the log.
std::string Text(const Vector2& v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string Text(const Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
std::string Text(const Rect& r) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", r.x, r.y, r.width, r.height);
}

}  // namespace

DESCRIBE(SpriteMeshOverride, engine::Component) {
    FIELDS(_spriteRenderer, buttonPos1, buttonPos2);
    OPERATIONS(Mesh);
}

void SpriteMeshOverride::Started() {
    // Whatever the described fields held before is replaced here, so stored button rectangles do
    // not outlast the start.
    _spriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    buttonPos1 = {10.0f, 10.0f, 200.0f, 30.0f};
    buttonPos2 = {10.0f, 50.0f, 200.0f, 30.0f};
}

void SpriteMeshOverride::DrawGui(engine::Gui& gui) {
    if (gui.Button(buttonPos1, "Draw Debug")) DrawDebug();
    if (gui.Button(buttonPos2, "Perform OverrideGeometry")) PerformOverrideGeometry();
    if (gui.Button(kPat3Button, "Pat3")) Pat3();
}

void SpriteMeshOverride::DrawDebug() {
    auto* lines = engine::World::Current().Service<engine::SceneRenderer>();
    // A world without a scene renderer raises an error instead of letting the click pass
    // unnoticed.
    if (!lines) throw engine::EmptyReference("this world draws no scene to hold debug lines");
    const std::vector<Vector2> vertices = _spriteRenderer->SpriteVertices();
    const std::vector<uint16_t> triangles = _spriteRenderer->SpriteTriangles();
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Testing i + 2 skips an incomplete last group and also holds for an empty list, where size()
    // - 2 would wrap round to a huge number.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // No transform is applied to the vertices here, so the lines do not follow the object's
        // position, turn or scale.
        const Vector3 a(vertices[triangles[i]], 0.0f);
        const Vector3 b(vertices[triangles[i + 1]], 0.0f);
        const Vector3 c(vertices[triangles[i + 2]], 0.0f);
        lines->AddLine(a, b, red, kDebugLineSeconds);
        lines->AddLine(b, c, red, kDebugLineSeconds);
        lines->AddLine(a, c, red, kDebugLineSeconds);
    }
}

void SpriteMeshOverride::PerformOverrideGeometry() {
    engine::SpriteRenderer& sprite = *_spriteRenderer;
    const engine::Bounds bounds = sprite.SpriteBounds();
    const Rect rect = sprite.SpriteRect();
    const Vector2 offset = sprite.TextureRectOffset();
    const engine::Texture2D* texture = sprite.Texture().Get();
    // Without a texture the sprite's rectangle supplies the size, so the offset still has
    // something to be divided by.
    const Vector2 textureSize = texture ? Vector2(texture->Width(), texture->Height()) : rect.Size();
    std::vector<Vector2> pixels;
    for (const Vector2& v : sprite.SpriteVertices()) {
        // Takes the distance from the left edge of the bounds as a share of their full width and
        // scales it to pixels. With centre 0, extent 0.5, no offset and a width of 64, v.x = 0.25
        // gives 0.75 / 1 * 64 = 48. The extents must not be 0 on either axis.
        const float x = (v.x - bounds.center.x - offset.x / textureSize.x + bounds.extents.x) /
                        (2.0f * bounds.extents.x) * rect.width;
        const float y = (v.y - bounds.center.y - offset.y / textureSize.y + bounds.extents.y) /
                        (2.0f * bounds.extents.y) * rect.height;
        // The offset or rounding can push a result slightly past an edge, so each one is held
        // within the rectangle's size.
        pixels.emplace_back(std::clamp(x, 0.0f, rect.width), std::clamp(y, 0.0f, rect.height));
    }
    // Moves the third vertex right and wraps it to the left edge once it would pass the right one:
    // at a width of 64, 59 becomes 64 but 60 becomes 0. Shorter lists are left alone.
    if (pixels.size() > 2)
        pixels[2].x = pixels[2].x + kNudgePixels > rect.width ? 0.0f : pixels[2].x + kNudgePixels;
    // The old indices still fit because pixels holds one entry for each vertex in the same order.
    sprite.OverrideGeometry(std::move(pixels), sprite.SpriteTriangles());
}

void SpriteMeshOverride::Pat3() {
    engine::SpriteRenderer& sprite = *_spriteRenderer;
    const Rect rect = sprite.SpriteRect();
    // Corners are fractions of the rectangle measured from its centre, so 0.5 is an edge. Each row
    // of three makes one triangle, which touches the centre and lies in a quadrant of its own.
    static const Vector2 kPattern[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {-0.5f, 0.5f},  {0.0f, 0.0f},
                                       {0.5f, 0.5f},  {0.0f, 0.5f}, {0.0f, 0.0f},   {0.5f, -0.5f},
                                       {0.5f, 0.0f},  {0.0f, 0.0f}, {-0.5f, -0.5f}, {0.0f, -0.5f}};
    std::vector<Vector2> pixels;
    std::vector<uint16_t> triangles;
    for (const Vector2& corner : kPattern) {
        // The index is taken before the push, so it names the vertex about to be added. Shared
        // corners are not merged, and the indices run from 0 to 11.
        triangles.push_back(static_cast<uint16_t>(pixels.size()));
        // In a 64 by 32 rectangle at the origin, corner (-0.5, 0.5) becomes (-32, 16) + (32, 16) =
        // (0, 32).
        pixels.push_back(corner * rect.Size() + rect.Center());
    }
    sprite.OverrideGeometry(std::move(pixels), std::move(triangles));
}

void SpriteMeshOverride::Mesh() {
    const engine::SpriteRenderer& sprite = *_spriteRenderer;
    const engine::Bounds bounds = sprite.SpriteBounds();
    const Rect rect = sprite.SpriteRect();
    engine::Log::Error(
        fmt::format("Bounds = Center: {}, Extents: {}", Text(bounds.center), Text(bounds.extents)), this);
    engine::Log::Error("Rect = " + Text(rect), this);
    // Pairs the texture offset with the size of the sprite's rectangle; no separate texture size
    // is read.
    engine::Log::Error("TextureRect " + Text(Rect{sprite.TextureRectOffset().x, sprite.TextureRectOffset().y,
                                                  rect.width, rect.height}),
                       this);
    const std::vector<Vector2> vertices = sprite.SpriteVertices();
    for (size_t i = 0; i < vertices.size(); ++i)
        engine::Log::Info(fmt::format("Vertices[{}]={}", i, Text(vertices[i])), this);
    const std::vector<uint16_t> triangles = sprite.SpriteTriangles();
    for (size_t i = 0; i < triangles.size(); ++i)
        engine::Log::Info(fmt::format("Triangles[{}]={}", i, triangles[i]), this);
}
