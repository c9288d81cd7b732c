// What a canvas hands the renderer: ordered batches of coloured, textured triangles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

class Font;
class GlyphAtlas;

class Texture;

struct UiVertex {
    Vector3 position{0.0f};  // screen pixels from the bottom left; world units on a world canvas
    Vector2 uv{0.0f};
    Color color = kWhite;
};

enum class UiMaterialKind { Image, Text };

// The look of distance-field text: the face it came from, and its outline and shadow.
struct UiTextLook {
    const Font* face = nullptr;
    float fontSize = 0.0f;      // pixels per em on screen, for the edge's softness
    float outlineWidth = 0.0f;  // pixels
    Color outlineColor = kBlack;
    Vector2 shadowOffset{0.0f};  // pixels; zero for none
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

    friend bool operator==(const UiTextLook&, const UiTextLook&) = default;
};

struct UiBatch {
    UiMaterialKind kind = UiMaterialKind::Image;
    std::string texture;                // a content path; empty for plain white
    Texture* runtimeTexture = nullptr;  // shown in place of `texture` when set
    const GlyphAtlas* atlas = nullptr;  // text only
    UiTextLook text;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;  // triangles; faces either way round, since mirrors flip them
    bool clipped = false;
    TextRect clip;  // in screen pixels, when clipped
};

struct UiDrawList {
    bool worldSpace = false;  // a world canvas: positions are world units, drawn by the cameras
    int sortOrder = 0;
    std::vector<UiBatch> batches;
};

// A graphic's own triangles before its canvas places them in batches, in the element's local units.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void AddQuad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& uvs,
                 const Color& color);
    void AddQuad(const TextRect& rect, const TextRect& uv, const Color& color);
    void Append(const UiMesh& part);
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine
