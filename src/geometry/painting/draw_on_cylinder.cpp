/*
 * Paints into a square render texture by casting the pointer's ray into the scene and turning the
 * hit into a texture coordinate. Tick gets that coordinate from TextureCoordinateAt, and PaintAt
 * runs the brush material over the drawing held in _rt. Started creates the texture, Disabled
 * frees it and Enabled makes a new one, so a drawing does not survive a disable. Clearing and
 * stamping both return quietly while _rt is absent.
 */
#include "geometry/painting/draw_on_cylinder.h"

#include <cmath>

#include <fmt/format.h>

#include "core/services/camera_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "engine/render/camera.h"
#include "engine/render/texture_passes.h"
#include "engine/world/world.h"
#include "geometry/painting/uv_painting_simple_input_controller.h"

using engine::Color;
using engine::Vector2;
using engine::Vector4;

namespace {
engine::TexturePasses& Passes() { return *engine::World::Current().Service<engine::TexturePasses>(); }
// Above this the drawing is refused rather than allocated.
constexpr int kMaxResolution = 8192;
}  // namespace

DESCRIBE(DrawOnCylinder, engine::Component) {
    FIELDS(CanPaint, PaintColor, ClearColor, Resolution, BrushTexture, RTMaterial, BrushScale, ShouldWrapUV,
           ShouldRepeatY, RTMeshMaterial, UseHueColor, HueColorSatVal, HueColorPeriod, DrawingLayerMask,
           DisplayTool, ToolTransform, ToolObject, ToolMaterial, DidStartToDraw);
    OPERATIONS(ClearTexture, SetPaintColor, SetCanPaint);
}

void DrawOnCylinder::CreateTexture() {
    // Checked before anything is replaced, so a refused size leaves _rt and the mesh material as
    // they were.
    if (Resolution <= 0 || Resolution > kMaxResolution) {
        engine::Log::Error(fmt::format("A drawing of {} texels a side cannot be made", Resolution), this);
        return;
    }
    _rt = std::make_shared<engine::RenderTexture>(Resolution, Resolution, false);
    if (RTMeshMaterial)
        RTMeshMaterial->SetTexture("_MainTex", std::static_pointer_cast<engine::Texture>(_rt));
    // A new render texture has no defined contents, so it is filled with ClearColor before
    // anything is stamped on it.
    ClearTexture();
}

void DrawOnCylinder::Started() {
    _started = true;
    CreateTexture();
}

// Enabled again after a disable freed the drawing: start a fresh one rather than draw on nothing.
void DrawOnCylinder::Enabled() {
    if (_started && !_rt) CreateTexture();
}

void DrawOnCylinder::Disabled() {
    // The mesh material is detached as well as _rt, because it was given a shared pointer to the
    // same texture in CreateTexture.
    if (RTMeshMaterial) RTMeshMaterial->SetTexture("_MainTex", std::shared_ptr<engine::Texture>());
    _rt.reset();
}

void DrawOnCylinder::ClearTexture() {
    if (!_rt) return;
    engine::TexturePasses& passes = Passes();
    // The active target is state shared with other users of the passes, so it is saved here and
    // put back after the clear.
    auto previous = passes.ActiveTarget();
    passes.SetActiveTarget(_rt);
    passes.ClearActive(ClearColor);
    passes.SetActiveTarget(std::move(previous));
}

void DrawOnCylinder::SetPaintColor(const Color& c) {
    PaintColor = c;
    if (ToolMaterial)
        ToolMaterial->SetColor("_TintColor", Color{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a * 0.5f});
}

void DrawOnCylinder::SetCanPaint(bool value) {
    CanPaint = value;
    if (value) return;
    // Tick returns at once while CanPaint is false and would no longer update the tool, so it has
    // to be hidden here.
    if (ToolObject) ToolObject->SetActive(false);
    DidStartToDraw = false;
    ClearTexture();
}

Color DrawOnCylinder::StampColor() const {
    if (!UseHueColor) return PaintColor;
    const float period = HueColorPeriod;
    // The remainder of real time over the period gives a hue in [0, 1): with a period of 2, second
    // 5 leaves 1 and gives 0.5. A period of zero or less fixes the hue at 0 instead of dividing by
    // it.
    const float h = period > 0.0f ? std::fmod(engine::Time::RealNow(), period) / period : 0.0f;
    const engine::ColorHsv hsv = engine::RgbToHsv(HueColorSatVal);
    Color c = engine::HsvToRgb(h, hsv.s, hsv.v);
    // The alpha of HueColorSatVal is not used; hue stamps are fully opaque.
    c.a = 1.0f;
    return c;
}

void DrawOnCylinder::PaintAt(const Vector2& uv) {
    if (!_rt || !RTMaterial) return;
    engine::TexturePasses& passes = Passes();
    // The brush pass reads the current drawing while writing its result, and one texture cannot
    // serve as both. The stamped picture therefore goes to a temporary of the same size and is
    // copied back into _rt.
    auto temporary = passes.GetTemporary(_rt->Width(), _rt->Height());
    engine::Material& brush = *RTMaterial;
    brush.SetTexture("_Brush", BrushTexture);
    brush.SetFloat("_BrushScale", BrushScale);
    // The third component is a flag for wrapping u, not a coordinate; the fourth is unused here
    // and stays 0.
    brush.SetVector("_PaintUV", Vector4(uv.x, uv.y, ShouldWrapUV ? 1.0f : 0.0f, 0.0f));
    brush.SetFloat("_RepeatY", ShouldRepeatY ? 1.0f : 0.0f);
    brush.SetColor("_PaintColor", StampColor());
    passes.Blit(*_rt, *temporary, brush);
    passes.Copy(*temporary, *_rt);
    passes.ReleaseTemporary(std::move(temporary));
    // The event fires on the first stamp only, until SetCanPaint(false) resets the flag. The flag
    // is set before the listeners run, so a listener that stamps again does not fire the event a
    // second time.
    if (!DidStartToDraw) {
        DidStartToDraw = true;
        OnDidStartToDraw.Invoke();
    }
}

void DrawOnCylinder::Tick() {
    if (!CanPaint) return;
    engine::Input& input = engine::World::Current().GetInput();
    if (input.KeyPressed(engine::Key::Space)) ClearTexture();
    // With no tool to move and no button held, the ray would have no use. A displayed tool needs
    // it on each tick, even when nothing is being drawn.
    if (!DisplayTool && !input.MouseButton(0)) return;
    const engine::Camera& camera = *Must(CameraManager::Instance()).Camera;
    const engine::Ray ray = camera.ScreenPointToRay(
        input.MousePosition(), engine::Vector2Int(input.ScreenWidth(), input.ScreenHeight()));
    engine::PhysicsService& physics = engine::PhysicsService::Current();
    if (DisplayTool) {
        engine::QueryFilter filter;
        filter.layers = DrawingLayerMask;
        const auto hit = physics.Physics().Raycast(ray.origin, ray.direction, engine::kUnlimited, filter);
        // The tool is shifted 0.1 along a fixed world direction, whatever way the surface faces.
        // On a miss it keeps its last position and is only hidden.
        if (hit && ToolTransform) ToolTransform->SetPosition(hit->point + engine::kBack * 0.1f);
        if (ToolObject) ToolObject->SetActive(hit.has_value());
    }
    if (!input.MouseButton(0)) return;
    // This second cast takes no layer filter, so DrawingLayerMask governs where the tool appears
    // but not what the pointer draws on.
    const auto hit = physics.Physics().Raycast(ray.origin, ray.direction);
    const engine::Collider* collider = hit ? physics.ColliderOf(hit->userId) : nullptr;
    if (!collider) return;
    if (const auto uv = TextureCoordinateAt(collider->GetGameObject(), hit->point)) PaintAt(*uv);
}
