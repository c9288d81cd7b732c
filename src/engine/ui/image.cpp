/*
 * Turns interface pictures into triangles and names the texture they are drawn with.
 * Image::BuildMesh reads the element's rectangle and the sprite's uvs, then adds one quad, up to
 * nine through BuildSliced, or a strip or triangle fan through BuildFilled. Radial fills take
 * their outline from Sector, which joins the points where two rays leave the rectangle with the
 * corners passed between them. FilledArea runs the same BuildMesh into a scratch mesh and measures
 * the result, so it follows what is drawn. RawImage adds one quad with its own uv rectangle.
 */
#include "engine/ui/image.h"

#include "engine/math/scalar.h"

namespace engine {

DESCRIBE(Sprite, DataAsset) { FIELDS(_texture, _size, _uvRect, _border); }

DESCRIBE(Image, Graphic) {
    FIELDS(_sprite, _type, _fillMethod, _fillOrigin, _fillClockwise, _fillAmount);
    OPERATIONS(SetFillAmount);
}

DESCRIBE(RawImage, Graphic) { FIELDS(_texture, _uvRect, _runtimeTexture); }

namespace {

// The last two components are a width and a height, not the far corner.
TextRect UvOf(Vector4 rect) { return {rect.x, rect.y, rect.z, rect.w}; }

// Maps a point linearly from the rectangle into the uvs: x 150 in a rectangle from 100, 200 wide,
// gives u 0.25. A side of zero length gives 0 instead of dividing by zero.
Vector2 UvAt(Vector2 point, const UiRect& rect, const TextRect& uv) {
    const float u = rect.width != 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height != 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Where a ray from `center` at `degrees` leaves the rectangle.
Vector2 RayExit(Vector2 center, float degrees, const UiRect& rect) {
    const float radians = degrees * kPi / 180.0f;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    float best = std::numeric_limits<float>::max();
    const auto consider = [&](float t) {
        // When the centre lies on a side, as in the 90 and 180 degree fills, that side gives t
        // near 0 and has to be skipped. The 1e-3 margin keeps hits on a corner that rounding put
        // just outside.
        if (t > 1e-6f && t < best) {
            const Vector2 p = center + direction * t;
            if (p.x >= rect.x - 1e-3f && p.x <= rect.Right() + 1e-3f && p.y >= rect.y - 1e-3f &&
                p.y <= rect.Top() + 1e-3f) {
                best = t;
            }
        }
    };
    // The cosine of 90 degrees is not exactly zero in floats, so a ray this close to parallel
    // skips the pair of sides it would not properly meet.
    if (std::abs(direction.x) > 1e-6f) {
        consider((rect.x - center.x) / direction.x);
        consider((rect.Right() - center.x) / direction.x);
    }
    if (std::abs(direction.y) > 1e-6f) {
        consider((rect.y - center.y) / direction.y);
        consider((rect.Top() - center.y) / direction.y);
    }
    return best == std::numeric_limits<float>::max() ? center : center + direction * best;
}

float AngleOf(Vector2 from, Vector2 to) { return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / kPi; }

// The part of the rectangle swept from `start` through `sweep` degrees around `center`, as a fan.
std::vector<Vector2> Sector(const UiRect& rect, Vector2 center, float start, float sweep) {
    // The centre goes first because BuildFilled uses point 0 as the vertex shared by all the
    // triangles.
    std::vector<Vector2> points{center, RayExit(center, start, rect)};
    const std::array<Vector2, 4> corners{Vector2{rect.x, rect.y}, Vector2{rect.x, rect.Top()},
                                         Vector2{rect.Right(), rect.Top()}, Vector2{rect.Right(), rect.y}};
    struct Passed {
        float along;
        Vector2 point;
    };
    std::vector<Passed> passed;
    for (const Vector2& corner : corners) {
        // A 90 degree fill is centred on a corner, and that corner has no direction from itself.
        if (corner == center) continue;
        float along = AngleOf(center, corner) - start;
        if (sweep < 0.0f) along = -along;
        // fmod keeps the sign, so a turn is added and the remainder taken again: -30 becomes 330.
        // The result is the distance from the start, measured in the direction of the sweep.
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        // Corners at either end are left out, since RayExit supplies those points. A full 90
        // degree fill thus passes only the opposite corner.
        if (along > 1e-3f && along < std::abs(sweep) - 1e-3f) passed.push_back({along, corner});
    }
    // The outline must follow the sweep; corners out of order would make the triangles of the fan
    // overlap.
    std::sort(passed.begin(), passed.end(),
              [](const Passed& a, const Passed& b) { return a.along < b.along; });
    for (const Passed& p : passed) points.push_back(p.point);
    points.push_back(RayExit(center, start + sweep, rect));
    return points;
}

// Shoelace formula. The absolute value makes the winding irrelevant, so clockwise and
// counter-clockwise fills measure alike.
float PolygonArea(const std::vector<Vector2>& points) {
    float twice = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

}  // namespace

// NaN has to be replaced before the clamp, which would let it through. Infinity also becomes 0,
// not 1.
void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(std::isfinite(amount) ? amount : 0.0f, 0.0f, 1.0f);
}

TextRect Image::SpriteUv() const {
    return _sprite ? UvOf(_sprite->UvRect()) : TextRect{0.0f, 0.0f, 1.0f, 1.0f};
}

UiBatch Image::BatchStyle() const {
    UiBatch style;
    if (_sprite) style.texture = _sprite->Texture();
    return style;
}

void Image::BuildMesh(UiMesh& mesh) const {
    const RectTransform* transform = Rect();
    if (!transform) return;
    const UiRect rect = transform->Rect();
    const TextRect uv = SpriteUv();
    switch (_type) {
        case ImageType::Simple:
            mesh.AddQuad(rect, uv, GetColor());
            break;
        case ImageType::Sliced:
            BuildSliced(mesh, rect, uv);
            break;
        case ImageType::Filled:
            BuildFilled(mesh, rect, uv);
            break;
    }
}

// Cuts the rectangle into a 3 by 3 grid: corners keep the border's size, edges stretch along one
// axis and the middle along both.
void Image::BuildSliced(UiMesh& mesh, const UiRect& rect, const TextRect& uv) const {
    // A sprite without a size gives no fraction of its uvs to a border: drawn whole instead.
    if (!_sprite || _sprite->Border() == Vector4(0.0f) || _sprite->Size().x <= 0.0f ||
        _sprite->Size().y <= 0.0f) {
        mesh.AddQuad(rect, uv, GetColor());
        return;
    }
    const Vector4 border = _sprite->Border();  // left, bottom, right, top
    const Vector2 spriteSize = _sprite->Size();
    // Borders wider than the element shrink together so that the corners meet.
    const float shrinkX = border.x + border.z > std::abs(rect.width) && border.x + border.z > 0.0f
                              ? std::abs(rect.width) / (border.x + border.z)
                              : 1.0f;
    const float shrinkY = border.y + border.w > std::abs(rect.height) && border.y + border.w > 0.0f
                              ? std::abs(rect.height) / (border.y + border.w)
                              : 1.0f;
    const float xs[4] = {rect.x, rect.x + border.x * shrinkX, rect.Right() - border.z * shrinkX,
                         rect.Right()};
    const float ys[4] = {rect.y, rect.y + border.y * shrinkY, rect.Top() - border.w * shrinkY, rect.Top()};
    // The uvs use the borders before shrinking, so a shrunk corner still shows all of its art,
    // squeezed. A border of 16 on a sprite 64 wide takes a quarter of the uv width.
    const float us[4] = {uv.x, uv.x + uv.width * border.x / spriteSize.x,
                         uv.Right() - uv.width * border.z / spriteSize.x, uv.Right()};
    const float vs[4] = {uv.y, uv.y + uv.height * border.y / spriteSize.y,
                         uv.Top() - uv.height * border.w / spriteSize.y, uv.Top()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const TextRect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Sides without a border, or borders that shrank until they met, leave cells with no
            // extent.
            if (part.width <= 0.0f || part.height <= 0.0f) continue;
            mesh.AddQuad(part, {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]},
                         GetColor());
        }
    }
}

void Image::BuildFilled(UiMesh& mesh, const UiRect& rect, const TextRect& uv) const {
    const float amount = _fillAmount;
    if (amount <= 0.0f) return;
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        UiRect part = rect;
        const bool horizontal = _fillMethod == FillMethod::Horizontal;
        if (horizontal) {
            // Origin 1 holds the strip to the far side: at amount 0.25 a rectangle from 0, 200
            // wide, gives a strip from 150 to 200. Any other origin holds it to the near side.
            part.width = rect.width * amount;
            if (_fillOrigin == 1) part.x = rect.Right() - part.width;
        } else {
            part.height = rect.height * amount;
            if (_fillOrigin == 1) part.y = rect.Top() - part.height;
        }
        // Taking the uvs from the full rectangle crops the sprite to the strip instead of
        // squeezing it in.
        const Vector2 low = UvAt({part.x, part.y}, rect, uv);
        const Vector2 high = UvAt({part.Right(), part.Top()}, rect, uv);
        mesh.AddQuad(part, {low.x, low.y, high.x - low.x, high.y - low.y}, GetColor());
        return;
    }
    Vector2 center{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    float first = 0.0f;  // the counter-clockwise edge of the swept span
    float span = 360.0f;
    // The origin is a plain int that SetFillOrigin stores unchecked, and it indexes the four-entry
    // tables below.
    const int origin = std::clamp(_fillOrigin, 0, 3);
    if (_fillMethod == FillMethod::Radial90) {
        const std::array<Vector2, 4> corners{Vector2{rect.x, rect.y}, Vector2{rect.x, rect.Top()},
                                             Vector2{rect.Right(), rect.Top()},
                                             Vector2{rect.Right(), rect.y}};
        // Degrees run counter-clockwise from the right. Each start is chosen so that the next 90
        // degrees point into the rectangle: from the top left corner, 270 to 360.
        const float starts[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        center = corners[origin];
        first = starts[origin];
        span = 90.0f;
    } else if (_fillMethod == FillMethod::Radial180) {
        const std::array<Vector2, 4> edges{Vector2{center.x, rect.y}, Vector2{rect.x, center.y},
                                           Vector2{center.x, rect.Top()}, Vector2{rect.Right(), center.y}};
        // The same rule for 180 degrees from the middle of a side: from the left side, 270 to 450
        // faces right.
        const float starts[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        center = edges[origin];
        first = starts[origin];
        span = 180.0f;
    } else {
        // A full turn starts from the centre towards the origin's side, with 270 pointing down at
        // the bottom.
        const float starts[4] = {270.0f, 180.0f, 90.0f, 0.0f};
        first = starts[origin];
    }
    float start = first;
    float sweep = span * amount;
    // Clockwise begins at the other end of the span and runs back. A 90 degree fill from the
    // bottom left at amount 0.5 goes from 90 to 45. For a full turn both ends are the same
    // direction, so the start stays.
    if (_fillClockwise) {
        start = _fillMethod == FillMethod::Radial360 ? first : first + span;
        sweep = -sweep;
    }
    const std::vector<Vector2> fan = Sector(rect, center, start, sweep);
    // The mesh may already hold vertices, so the fan's indices are offset by their count.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vector2& point : fan)
        mesh.vertices.push_back({Vector3(point, 0.0f), UvAt(point, rect, uv), GetColor()});
    for (uint32_t i = 1; i + 1 < fan.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    }
}

float Image::FilledArea() const {
    const RectTransform* transform = Rect();
    if (!transform) return 0.0f;
    const UiRect rect = transform->Rect();
    const float whole = std::abs(rect.width * rect.height);
    // An element without area has no fraction to report, and the division below would fail.
    if (whole == 0.0f) return 0.0f;
    UiMesh mesh;
    BuildMesh(mesh);
    float area = 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        area += PolygonArea({Vector2(mesh.vertices[mesh.indices[i]].position),
                             Vector2(mesh.vertices[mesh.indices[i + 1]].position),
                             Vector2(mesh.vertices[mesh.indices[i + 2]].position)});
    }
    return area / whole;
}

// Both the path and the run-time texture are passed on; no choice between them is made here.
UiBatch RawImage::BatchStyle() const {
    UiBatch style;
    style.texture = _texture;
    style.runtimeTexture = _runtimeTexture.Get();
    return style;
}

void RawImage::BuildMesh(UiMesh& mesh) const {
    if (const RectTransform* transform = Rect()) mesh.AddQuad(transform->Rect(), UvOf(_uvRect), GetColor());
}

}  // namespace engine
