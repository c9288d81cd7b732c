/*
 * Places interface roots, lays out the elements below them, and turns the result into draw batches
 * or a list of hit graphics. Drawing and hit testing follow the same path: check that the canvas
 * is shown, update the layout from the root canvas, take the root's view, then Walk the tree with
 * the clip and group state inherited from above. Sharing Walk keeps the hit order the exact
 * reverse of the drawing order. Layout must come first, because bounds and vertices are read from
 * the transforms it sets.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/object/component_lookup.h"
#include "engine/object/world_base.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace engine {

DESCRIBE(Canvas, Component) {
    FIELDS(_renderMode, _camera, _planeDistance, _sortOrder, _overWorld);
    OPERATIONS(SetSortOrder);
    PRIORITY(-50);
}
DESCRIBE(CanvasScaler, Component) {
    FIELDS(_scaleMode, _referenceResolution, _matchWidthOrHeight, _scaleFactor);
}
DESCRIBE(CanvasGroup, Component) {
    FIELDS(_alpha, _interactable, _blocksRaycasts, _ignoreParentGroups);
    OPERATIONS(SetAlpha, SetInteractable, SetBlocksRaycasts);
}
DESCRIBE(Mask, Component) { FIELDS(_showMaskGraphic); }
DESCRIBE(RectMask2D, Component) {}

RectTransform& EnsureRectTransform(GameObject& object) {
    if (auto* rect = DescribedCast<RectTransform>(&object.GetTransform())) return *rect;
    return static_cast<RectTransform&>(
        WorldBase::Current().ReplaceTransform(object, TypeOf<RectTransform>()));
}

// Gathers group state from the object upwards: alphas multiply, so 0.5 under 0.5 gives 0.25, and
// one false flag on the way makes the result false. Walk works out the same state from the top
// down.
GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        bool stop = false;
        EachComponent<CanvasGroup>(at->GetGameObject(), [&](const CanvasGroup& group) {
            if (!group.IsEnabled()) return true;
            state.alpha *= group.Alpha();
            state.interactable = state.interactable && group.Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
            // Only noted here, so that other groups on this same object still count before the
            // climb ends.
            stop = stop || group.IgnoreParentGroups();
            return true;
        });
        if (stop) break;
    }
    return state;
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
    // A zero or negative size would give a logarithm with no finite value.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space keeps a half-way match fair between a screen twice as wide and one half as tall.
    const float width = std::log2(screen.x / _referenceResolution.x);
    const float height = std::log2(screen.y / _referenceResolution.y);
    // With a 1080 by 1920 reference and a 2160 by 960 screen, `width` is 1 and `height` is -1. A
    // match of 0.5 gives exp2(0) = 1, where averaging the ratios 2 and 0.5 would give 1.25.
    return std::exp2(width + (height - width) * _matchWidthOrHeight);
}

void Canvas::Created() {
    // Placed at once, so that code placing elements before the first layout works against the real root.
    if (IsRootCanvas())
        PlaceRoot();
    else
        EnsureRectTransform(GetGameObject());
}

void Canvas::LateTick() {
    // UpdateLayout on a nested canvas forwards to the root, so without this test the same tree
    // would be laid out once more for each nested canvas.
    if (IsRootCanvas()) UpdateLayout();
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent()) {
        if (FindComponent<Canvas>(at->GetGameObject())) return false;
    }
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* at = GetTransform().Parent(); at; at = at->Parent()) {
        // No early exit: the last canvas found on the way up is the topmost one. With none above,
        // the canvas is its own root.
        if (Canvas* canvas = FindComponent<Canvas>(at->GetGameObject())) root = canvas;
    }
    return *root;
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent()) {
        const bool enabled = EachComponent<Canvas>(at->GetGameObject(),
                                                   [](const Canvas& canvas) { return canvas.IsEnabled(); });
        if (!enabled) return false;
    }
    return true;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    if (!IsRootCanvas()) root = &const_cast<Canvas*>(this)->RootCanvas();
    if (root->_renderMode == RenderMode::World) return 1.0f;
    const CanvasScaler* scaler = FindComponent<CanvasScaler>(root->GetGameObject());
    if (!scaler || !scaler->IsEnabled()) return 1.0f;
    const float scale = scaler->ScaleFor(WorldBase::Current().GetInput().ScreenSize());
    // PlaceRoot divides the screen size by this value, so zero, negative, infinite and NaN scales
    // all become 1.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

Camera* Canvas::GetCamera() const { return _camera.Get(); }
void Canvas::SetCamera(Camera* camera) { _camera = camera; }

// An empty result tells ToScreen to leave positions as they are, which suits an overlay because
// its root is already placed in pixels.
std::optional<UiCamera> Canvas::View() const {
    const Camera* camera = _camera.Get();
    if (_renderMode == RenderMode::Overlay || !camera) return std::nullopt;
    UiCamera view;
    view.screenSize = WorldBase::Current().GetInput().ScreenSize();
    const CameraFrame frame = camera->Frame();
    view.cameraToWorld = frame.cameraToWorld;
    const float aspect = view.screenSize.y > 0.0f ? view.screenSize.x / view.screenSize.y : 1.0f;
    view.projection = ProjectionMatrix(frame, aspect);
    return view;
}

namespace {

// Works from the outside in: anchors first, then the fitter, then the layout group, and the
// children last, so that they start from what their parent settled on. An inactive child, or one
// with a plain transform, ends the descent on its branch.
void LayOut(RectTransform& element) {
    element.ApplyAnchors();
    GameObject& object = element.GetGameObject();
    if (auto* fitter = FindComponent<ContentSizeFitter>(object)) fitter->Fit();
    if (auto* group = FindComponent<LayoutGroup>(object); group && group->IsEnabled()) group->Arrange();
    for (Transform* child : element.Children()) {
        if (!child->GetGameObject().ActiveSelf()) continue;
        if (auto* rect = DescribedCast<RectTransform>(child)) LayOut(*rect);
    }
}

}  // namespace

void Canvas::UpdateLayout() {
    Canvas& root = RootCanvas();
    if (&root != this) {
        root.UpdateLayout();
        return;
    }
    RectTransform& rect = PlaceRoot();
    // Starts at the children, since PlaceRoot has already dealt with the root element itself.
    for (Transform* child : rect.Children()) {
        if (!child->GetGameObject().ActiveSelf()) continue;
        if (auto* element = DescribedCast<RectTransform>(child)) LayOut(*element);
    }
}

RectTransform& Canvas::PlaceRoot() {
    RectTransform& rect = EnsureRectTransform(GetGameObject());
    const Vector2 screen = WorldBase::Current().GetInput().ScreenSize();
    const float scale = ScaleFactor();
    if (_renderMode == RenderMode::World) {
        rect.SetRootRect(std::nullopt);
    } else {
        // Size in canvas units: a 2160 by 3840 screen at scale 2 gives 1080 by 1920. For an
        // overlay, the local scale of 2 set below turns those units back into pixels.
        const Vector2 size = screen / scale;
        rect.SetRootRect(UiRect{0.0f, 0.0f, size.x, size.y});
        if (_renderMode == RenderMode::Overlay || !_camera) {
            rect.SetPositionAndRotation({screen * 0.5f, 0.0f}, kIdentity);
            rect.SetLocalScale(Vector3(scale));
        } else {
            const Camera& camera = *_camera;
            const Transform& eye = camera.GetTransform();
            const float aspect = size.x / std::max(size.y, 1.0f);
            // Height of the camera's view at the plane, in world units. A 60 degree field of view
            // at distance 100 gives 2 * 100 * tan(30 degrees), about 115.5. Dividing that by the
            // canvas height in units makes the canvas fill the view from top to bottom.
            const float height =
                camera.Orthographic()
                    ? 2.0f * camera.OrthographicSizeAt(aspect)
                    : 2.0f * _planeDistance * std::tan(glm::radians(camera.FieldOfViewAt(aspect)) * 0.5f);
            rect.SetPositionAndRotation(eye.Position() + eye.Forward() * _planeDistance, eye.Rotation());
            rect.SetLocalScale(Vector3(height / std::max(size.y, 1.0f)));
        }
    }
    return rect;
}

namespace {

// Passed by value down the tree, so what one branch adds never reaches its siblings.
struct WalkState {
    std::optional<TextRect> clip;
    GroupState group;
};

TextRect Intersect(const TextRect& a, const TextRect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right());
    const float top = std::min(a.Top(), b.Top());
    // Rectangles that don't meet give a zero size, not a negative one: spans 0 to 10 and 20 to 30
    // give x = 20 and width 0.
    return {x, y, std::max(right - x, 0.0f), std::max(top - y, 0.0f)};
}

Vector3 ToScreen(const Vector3& world, const std::optional<UiCamera>& view, bool worldSpace) {
    if (!view || worldSpace) return world;
    return {view->WorldToScreen(world), 0.0f};
}

// The upright box around the projected corners, so a rotated mask clips to its bounding box. It
// passes false for `worldSpace` so that a world canvas with a view also gets pixels, which Raycast
// compares with the screen point.
TextRect ScreenBounds(const RectTransform& rect, const std::optional<UiCamera>& view) {
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector2 p{ToScreen(corner, view, false)};
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Visits the shown graphics below `object` in drawing order, with the clip and groups they are under.
template <class Visit>
void Walk(GameObject& object, WalkState state, const std::optional<UiCamera>& view, bool isRoot,
          Visit&& visit) {
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    // A disabled nested canvas cuts off its whole branch. The starting object is exempt because
    // the callers have already tested it with IsShown.
    if (!isRoot && !EachComponent<Canvas>(object, [](const Canvas& nested) { return nested.IsEnabled(); })) {
        return;
    }
    // A separate pass, so the order of groups on one object doesn't matter. Under a parent alpha
    // of 0.5, groups of 0.5 and 0.8 give 0.4 if either ignores its parents, and 0.2 otherwise.
    EachComponent<CanvasGroup>(object, [&](const CanvasGroup& group) {
        if (group.IsEnabled() && group.IgnoreParentGroups()) state.group = {};
        return true;
    });
    EachComponent<CanvasGroup>(object, [&](const CanvasGroup& group) {
        if (!group.IsEnabled()) return true;
        state.group.alpha *= group.Alpha();
        state.group.interactable = state.group.interactable && group.Interactable();
        state.group.blocksRaycasts = state.group.blocksRaycasts && group.BlocksRaycasts();
        return true;
    });
    const Mask* mask = FindComponent<Mask>(object);
    if (mask && !mask->IsEnabled()) mask = nullptr;
    // Listed first: a graphic's visit builds its mesh, which runs its modifiers.
    std::vector<Graphic*> graphics;
    EachComponent<Graphic>(object, [&](Graphic& graphic) {
        graphics.push_back(&graphic);
        return true;
    });
    for (Graphic* graphic : graphics) {
        if (!graphic->IsEnabled()) continue;
        visit(*graphic, state, mask && !mask->ShowMaskGraphic());
    }
    // The clip narrows after this object's own graphics were visited, so a mask limits its
    // descendants and not itself. Nested masks intersect.
    const RectMask2D* rectMask = FindComponent<RectMask2D>(object);
    if (mask || (rectMask && rectMask->IsEnabled())) {
        if (auto* rect = DescribedCast<RectTransform>(&object.GetTransform())) {
            const TextRect bounds = ScreenBounds(*rect, view);
            state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
        }
    }
    // Iterates over a copy, so the loop doesn't depend on the live child list while visits run.
    for (Transform* child : std::vector<Transform*>(object.GetTransform().Children())) {
        Walk(child->GetGameObject(), state, view, false, visit);
    }
}

bool SameStyle(const UiBatch& a, const UiBatch& b) {
    if (a.kind != b.kind || a.texture != b.texture || a.runtimeTexture != b.runtimeTexture ||
        a.atlas != b.atlas || !(a.text == b.text))
        return false;
    if (a.clipped != b.clipped) return false;
    // Clip rectangles count only when both batches are clipped; otherwise their values are
    // ignored.
    return !a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
                          a.clip.height == b.clip.height);
}

}  // namespace

UiDrawList Canvas::BuildDrawList() {
    // Text drawn late in the walk may grow the shared atlas, which moves the uvs of text drawn earlier:
    // then the walk runs again, and the earlier text lays out anew.
    const GlyphAtlas& atlas = UiFonts().Atlas();
    UiDrawList list;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const uint64_t size = atlas.SizeVersion();
        list = BuildDrawListOnce();
        // An unchanged version means the atlas kept its size through the whole walk, so the uvs
        // agree. After four attempts the last list is returned as it is.
        if (atlas.SizeVersion() == size) break;
    }
    return list;
}

UiDrawList Canvas::BuildDrawListOnce() {
    UiDrawList list;
    Canvas& root = RootCanvas();
    list.sortOrder = root._sortOrder;
    list.worldSpace = root._renderMode == RenderMode::World;
    // The list is empty for a hidden canvas, but its sort order and space are already filled in.
    if (!IsShown()) return list;
    root.UpdateLayout();
    const std::optional<UiCamera> view = root.View();
    const bool worldSpace = list.worldSpace;
    Walk(GetGameObject(), {}, view, true, [&](Graphic& graphic, const WalkState& state, bool hidden) {
        if (hidden || state.group.alpha <= 0.0f) return;
        UiMesh mesh;
        graphic.BuildModifiedMesh(mesh);
        if (mesh.indices.empty()) return;
        UiBatch style = graphic.BatchStyle();
        // Clips are in screen pixels while a world canvas keeps its vertices in world positions,
        // so the two can't be combined there.
        style.clipped = state.clip.has_value() && !worldSpace;
        if (style.clipped) style.clip = *state.clip;
        if (style.kind == UiMaterialKind::Text) {
            // Text sizes are scaled to their drawn size before styles are compared: a font size of
            // 20 under a scale of 2 is batched as 40.
            const float onScreen = std::abs(graphic.GetTransform().LossyScale().y);
            style.text.fontSize *= onScreen;
            style.text.outlineWidth *= onScreen;
            style.text.shadowOffset *= onScreen;
        }
        // Compares with the last batch alone. Joining an earlier one would draw this graphic
        // beneath whatever came between.
        if (list.batches.empty() || !SameStyle(list.batches.back(), style))
            list.batches.push_back(std::move(style));
        UiBatch& batch = list.batches.back();
        const auto first = static_cast<uint32_t>(batch.vertices.size());
        const Matrix4& toWorld = graphic.GetTransform().LocalToWorld();
        for (UiVertex vertex : mesh.vertices) {
            vertex.position = ToScreen(Vector3(toWorld * Vector4(vertex.position, 1.0f)), view, worldSpace);
            vertex.color.a *= state.group.alpha;
            batch.vertices.push_back(vertex);
        }
        // Mesh indices start at zero, so they shift by the vertices already in the batch: index 2
        // after 4 vertices becomes 6.
        for (uint32_t index : mesh.indices) batch.indices.push_back(first + index);
    });
    return list;
}

std::vector<Graphic*> Canvas::Raycast(Vector2 screen) {
    std::vector<Graphic*> hits;
    if (!IsShown()) return hits;
    Canvas& root = RootCanvas();
    root.UpdateLayout();
    const std::optional<UiCamera> view = root.View();
    const UiCamera* camera = view ? &*view : nullptr;
    // The unnamed flag marks a mask graphic that isn't drawn. It is ignored here, as is alpha, so
    // an invisible graphic can still take hits.
    Walk(GetGameObject(), {}, view, true, [&](Graphic& graphic, const WalkState& state, bool) {
        if (!graphic.RaycastTarget() || !state.group.blocksRaycasts) return;
        if (state.clip && (screen.x < state.clip->x || screen.x > state.clip->Right() ||
                           screen.y < state.clip->y || screen.y > state.clip->Top())) {
            return;
        }
        const RectTransform* rect = graphic.Rect();
        if (rect && rect->ContainsScreenPoint(screen, camera)) hits.push_back(&graphic);
    });
    // Walk visits in drawing order, so the last graphic found is the topmost.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
