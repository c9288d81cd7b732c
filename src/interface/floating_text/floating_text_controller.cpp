/*
 * Spawns moving texts from a pool and gives them back when they arrive. The short spawn overloads
 * turn their arguments into optional positions, transforms and offsets and pass through Screen or
 * World, which add the parent and the default offsets. All spawns end in Full, which takes an
 * instance, loads its positioning component and enables it. That component's start and completion
 * events come back to TextStarted and Arrived, which relay them to the controller's own events;
 * Arrived also unsubscribes, disables the component and returns the instance. The proxy chooses
 * between this path and FloatingTextUI.
 */
#include "interface/floating_text/floating_text_controller.h"

#include "core/pool/pool.h"
#include "core/utilities/scene_singleton.h"
#include "engine/world/world.h"
#include "interface/floating_text/floating_text_ui.h"
#include "interface/floating_text/text_display_provider.h"

// Covers the authored references and offsets. The two events and the template cache stay out,
// since they are filled while running.
DESCRIBE(FloatingTextController, engine::Component) {
    FIELDS(ScreenSpaceCanvasRectTransform, DefaultScreenSpaceFloatingTextPrefab,
           DefaultScreenSpaceParentRectTransform, DefaultScreenSpaceStartRectTransform,
           DefaultScreenSpaceEndRectTransform, DefaultScreenSpaceDeltaPositionOffsetNormalized,
           DefaultScreenSpaceStartPositionOffsetNormalized, DefaultScreenSpaceEndPositionOffsetNormalized,
           DefaultWorldSpaceFloatingTextPrefab, DefaultWorldSpaceParentTransform,
           DefaultWorldSpaceStartTransform, DefaultWorldSpaceEndTransform,
           DefaultWorldSpaceDeltaPositionOffset, DefaultWorldSpaceStartPositionOffset,
           DefaultWorldSpaceEndPositionOffset);
    OPERATIONS(ClearAllTexts);
}

// Both references are described, yet the Instance() call that first stores the proxy overwrites
// whatever they held.
DESCRIBE(FloatingTextProxy, engine::Component) { FIELDS(_floatingTextUI, _floatingTextController); }

DESCRIBE(FloatingTextControllerDebug, engine::Component) {
    FIELDS(Controller, DebugText, DebugScreenSpaceStartPositionNormalized,
           DebugScreenSpaceEndPositionNormalized, DebugScreenSpaceStartRectTransform,
           DebugScreenSpaceEndRectTransform, DebugWorldSpaceStartPosition, DebugWorldSpaceEndPosition,
           DebugWorldSpaceStartTransform, DebugWorldSpaceEndTransform);
}

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector3;
using Maybe = FloatingTextController::Maybe;

FloatingTextController* FloatingTextController::Instance() {
    return FindSceneSingleton<FloatingTextController>();
}

// Each axis is the fraction times the canvas size times that axis's own scale, and z becomes 0.
// With a 1920 by 1080 canvas at scale 0.5, (0.5, 0.25, 0) gives (480, 135, 0). The canvas's
// position is not added, so the result is a distance, which is how the default offsets use it.
Vector3 FloatingTextController::ConvertFromNormalizedToCurrentScreenSpacePosition(Vector3 n) const {
    const engine::Vector2 size = ScreenSpaceCanvasRectTransform->Size();
    const Vector3 scale = ScreenSpaceCanvasRectTransform->LocalScale();
    return {n.x * size.x * scale.x, n.y * size.y * scale.y, 0.0f};
}

// Uses the x scale for all three axes, so it expects an evenly scaled canvas: at scale 0.5, (200,
// 100, 0) becomes (100, 50, 0).
Vector3 FloatingTextController::ConvertFromHDToCurrentScreenSpacePosition(Vector3 p) const {
    return p * ScreenSpaceCanvasRectTransform->LocalScale().x;
}

// Worked out on each call and not kept, so a resized or rescaled canvas counts from the next spawn
// on.
Vector3 FloatingTextController::_defaultScreenSpaceDeltaPositionOffset() const {
    return ConvertFromNormalizedToCurrentScreenSpacePosition(DefaultScreenSpaceDeltaPositionOffsetNormalized);
}
Vector3 FloatingTextController::_defaultScreenSpaceStartPositionOffset() const {
    return ConvertFromNormalizedToCurrentScreenSpacePosition(DefaultScreenSpaceStartPositionOffsetNormalized);
}
Vector3 FloatingTextController::_defaultScreenSpaceEndPositionOffset() const {
    return ConvertFromNormalizedToCurrentScreenSpacePosition(DefaultScreenSpaceEndPositionOffsetNormalized);
}

Transform* FloatingTextController::GetPrefabTransform(GameObject& prefab) {
    // The entry is held by reference: operator[] inserts an empty one on a first lookup, and
    // filling it here stores the transform for later calls.
    auto& cached = _prefabObjectToTransform[&prefab];
    if (!cached) cached = &prefab.GetTransform();
    return cached.Get();
}

void FloatingTextController::ClearAllTexts() {
    for (GenericPositioningController* mover : engine::FindAll<GenericPositioningController>()) {
        // Disabled components are passed over, among them those of texts that Arrived has already
        // handed back.
        if (mover->IsActiveAndEnabled()) mover->Complete();
    }
}

// Adds what the short screen overloads leave out: the default parent and both default offsets,
// converted for the present canvas. The start offset is therefore added to the caller's own
// positions and transforms too, while the end offset counts only when fromStart is false.
GenericPositioningController* FloatingTextController::Screen(std::string text, GameObject* prefab,
                                                             RectTransform* from, RectTransform* to,
                                                             Maybe start, Maybe end, bool fromStart,
                                                             Maybe delta) {
    return SpawnScreenSpaceFloatingTextFull(std::move(text), prefab, from, to,
                                            DefaultScreenSpaceParentRectTransform.Get(), start,
                                            _defaultScreenSpaceStartPositionOffset(), end,
                                            _defaultScreenSpaceEndPositionOffset(), fromStart, delta);
}

// The counterpart of Screen for world texts. Its offsets are already in world units, so they go
// through unconverted and the canvas is not read.
GenericPositioningController* FloatingTextController::World(std::string text, GameObject* prefab,
                                                            Transform* from, Transform* to, Maybe start,
                                                            Maybe end, bool fromStart, Maybe delta) {
    return SpawnWorldSpaceFloatingTextFull(
        std::move(text), prefab, from, to, DefaultWorldSpaceParentTransform.Get(), start,
        DefaultWorldSpaceStartPositionOffset, end, DefaultWorldSpaceEndPositionOffset, fromStart, delta);
}

// Needs DefaultScreenSpaceStartRectTransform to be assigned. The end position is left empty
// because fromStart makes Full compute the end from the delta.
GenericPositioningController* FloatingTextController::SpawnScreenSpaceFloatingText(std::string text,
                                                                                   GameObject* prefab) {
    return Screen(std::move(text), prefab, nullptr, nullptr, DefaultScreenSpaceStartRectTransform->Position(),
                  std::nullopt, true, _defaultScreenSpaceDeltaPositionOffset());
}
GenericPositioningController* FloatingTextController::SpawnScreenSpaceFloatingText(std::string text,
                                                                                   Vector3 startPosition,
                                                                                   GameObject* prefab) {
    return Screen(std::move(text), prefab, nullptr, nullptr, startPosition, std::nullopt, true,
                  _defaultScreenSpaceDeltaPositionOffset());
}
// Passes the end as a delta, so the default start offset moves both ends alike and the default end
// offset does not apply. From (100, 100, 0) to (100, 300, 0) the delta is (0, 200, 0); with a
// start offset of (0, 10, 0) the text goes from (100, 110, 0) to (100, 310, 0).
GenericPositioningController* FloatingTextController::SpawnScreenSpaceFloatingText(std::string text,
                                                                                   Vector3 startPosition,
                                                                                   Vector3 endPosition,
                                                                                   GameObject* prefab) {
    return Screen(std::move(text), prefab, nullptr, nullptr, startPosition, std::nullopt, true,
                  endPosition - startPosition);
}
// With fromStart false, each end is read from its transform and takes its own default offset. A
// null transform has no position to fall back on here and counts as the origin.
GenericPositioningController* FloatingTextController::SpawnScreenSpaceFloatingText(
    std::string text, RectTransform* startTransform, RectTransform* endTransform, GameObject* prefab) {
    return Screen(std::move(text), prefab, startTransform, endTransform, std::nullopt, std::nullopt, false,
                  std::nullopt);
}
// Only the end has a transform, so Full turns UseEndTransform on and UseStartTransform off.
GenericPositioningController* FloatingTextController::SpawnScreenSpaceFloatingText(
    std::string text, Vector3 startPosition, RectTransform* endTransform, GameObject* prefab) {
    return Screen(std::move(text), prefab, nullptr, endTransform, startPosition, std::nullopt, false,
                  std::nullopt);
}
// The end position is passed as such and not as a delta, so the default end offset is added to it,
// unlike in the overload that takes two positions.
GenericPositioningController* FloatingTextController::SpawnScreenSpaceFloatingText(
    std::string text, RectTransform* startTransform, Vector3 endPosition, GameObject* prefab) {
    return Screen(std::move(text), prefab, startTransform, nullptr, std::nullopt, endPosition, false,
                  std::nullopt);
}

// Needs DefaultWorldSpaceStartTransform to be assigned; the default delta then sets the end.
GenericPositioningController* FloatingTextController::SpawnWorldSpaceFloatingText(std::string text,
                                                                                  GameObject* prefab) {
    return World(std::move(text), prefab, nullptr, nullptr, DefaultWorldSpaceStartTransform->Position(),
                 std::nullopt, true, DefaultWorldSpaceDeltaPositionOffset);
}
GenericPositioningController* FloatingTextController::SpawnWorldSpaceFloatingText(std::string text,
                                                                                  Vector3 startPosition,
                                                                                  GameObject* prefab) {
    return World(std::move(text), prefab, nullptr, nullptr, startPosition, std::nullopt, true,
                 DefaultWorldSpaceDeltaPositionOffset);
}
// As on the screen side, the end travels as a delta, so only the default start offset applies, and
// it shifts the whole path.
GenericPositioningController* FloatingTextController::SpawnWorldSpaceFloatingText(std::string text,
                                                                                  Vector3 startPosition,
                                                                                  Vector3 endPosition,
                                                                                  GameObject* prefab) {
    return World(std::move(text), prefab, nullptr, nullptr, startPosition, std::nullopt, true,
                 endPosition - startPosition);
}
GenericPositioningController* FloatingTextController::SpawnWorldSpaceFloatingText(std::string text,
                                                                                  Transform* startTransform,
                                                                                  Transform* endTransform,
                                                                                  GameObject* prefab) {
    return World(std::move(text), prefab, startTransform, endTransform, std::nullopt, std::nullopt, false,
                 std::nullopt);
}
GenericPositioningController* FloatingTextController::SpawnWorldSpaceFloatingText(std::string text,
                                                                                  Vector3 startPosition,
                                                                                  Transform* endTransform,
                                                                                  GameObject* prefab) {
    return World(std::move(text), prefab, nullptr, endTransform, startPosition, std::nullopt, false,
                 std::nullopt);
}
// The end is a fixed point plus the default end offset, while the start is read from the
// transform.
GenericPositioningController* FloatingTextController::SpawnWorldSpaceFloatingText(std::string text,
                                                                                  Transform* startTransform,
                                                                                  Vector3 endPosition,
                                                                                  GameObject* prefab) {
    return World(std::move(text), prefab, startTransform, nullptr, std::nullopt, endPosition, false,
                 std::nullopt);
}

// The true selects the default template, the transform whose scale is reset and the set of
// transform fields to fill. No default offset is added on this route.
GenericPositioningController* FloatingTextController::SpawnScreenSpaceFloatingTextFull(
    std::string text, GameObject* prefab, RectTransform* startTransform, RectTransform* endTransform,
    Transform* root, Maybe startPosition, Maybe startPositionOffset, Maybe endPosition,
    Maybe endPositionOffset, bool useOffsetFromStart, Maybe deltaPositionOffset) {
    return Full(true, std::move(text), prefab, startTransform, endTransform, root, startPosition,
                startPositionOffset, endPosition, endPositionOffset, useOffsetFromStart, deltaPositionOffset);
}

GenericPositioningController* FloatingTextController::SpawnWorldSpaceFloatingTextFull(
    std::string text, GameObject* prefab, Transform* startTransform, Transform* endTransform, Transform* root,
    Maybe startPosition, Maybe startPositionOffset, Maybe endPosition, Maybe endPositionOffset,
    bool useOffsetFromStart, Maybe deltaPositionOffset) {
    return Full(false, std::move(text), prefab, startTransform, endTransform, root, startPosition,
                startPositionOffset, endPosition, endPositionOffset, useOffsetFromStart, deltaPositionOffset);
}

// The one place where an instance is taken and set up. The start is needed for the spawn, so
// positions come first; fields, text and listeners follow, and enabling comes last so that the
// component begins with this spawn's values.
GenericPositioningController* FloatingTextController::Full(bool screen, std::string text, GameObject* prefab,
                                                           Transform* startTransform, Transform* endTransform,
                                                           Transform* root, Maybe startPosition,
                                                           Maybe startPositionOffset, Maybe endPosition,
                                                           Maybe endPositionOffset, bool useOffsetFromStart,
                                                           Maybe deltaPositionOffset) {
    // A caller's template wins. Otherwise only the default of the requested kind is dereferenced,
    // so the other may stay unassigned.
    GameObject& chosen =
        prefab ? *prefab
               : (screen ? *DefaultScreenSpaceFloatingTextPrefab : *DefaultWorldSpaceFloatingTextPrefab);
    const Vector3 delta = deltaPositionOffset.value_or(Vector3(0.0f));
    const Vector3 startOffset = startPositionOffset.value_or(Vector3(0.0f));
    const Vector3 endOffset = endPositionOffset.value_or(Vector3(0.0f));
    // A transform takes precedence over a position, and with neither the text starts at the origin
    // plus the offset. A transform at (2, 0, 0) with offset (0, 1, 0) gives (2, 1, 0), whatever
    // startPosition holds.
    const Vector3 start =
        (startTransform ? startTransform->Position() : startPosition.value_or(Vector3(0.0f))) + startOffset;
    Vector3 end = (endTransform ? endTransform->Position() : endPosition.value_or(Vector3(0.0f))) + endOffset;
    // Replaces the end computed above, so the end transform, position and offset have no say in
    // this value: start (2, 1, 0) with delta (0, 1, 0) ends at (2, 2, 0).
    if (useOffsetFromStart) end = start + delta;

    // The instance appears at the offset start at once, unrotated and under root.
    Transform* instance =
        Must(Pool::Instance()).Spawn(*GetPrefabTransform(chosen), start, engine::kIdentity, root, true);
    GenericPositioningController& mover =
        Must(instance->GetGameObject().GetComponent<GenericPositioningController>());
    // The scale goes on the transform the component moves, or on the instance itself if that
    // reference is empty. It is set on every spawn because a reused instance can bring another
    // scale along.
    Transform* moved =
        screen ? static_cast<Transform*>(mover.MyRectTransform.Get()) : mover.MyTransform.Get();
    (moved ? moved : instance)->SetLocalScale(Vector3(1.0f));
    mover.IsScreenSpace = screen;
    // Both kinds arrive as plain Transform pointers, so the rect type is recovered here; null
    // casts to null. World texts leave the results unused.
    auto* startRect = dynamic_cast<RectTransform*>(startTransform);
    auto* endRect = dynamic_cast<RectTransform*>(endTransform);
    // Each pair of lines fills one reference and clears the other, because a reused component may
    // still hold the transforms of its previous text.
    mover.StartRectTransform = screen ? startRect : nullptr;
    mover.StartTransform = screen ? nullptr : startTransform;
    mover.StartPosition = start;
    mover.StartPositionOffset = startOffset;
    // Written on every spawn, so a spawn by position also clears a flag left set by an earlier
    // spawn from a transform.
    mover.UseStartTransform = startTransform != nullptr;
    mover.EndRectTransform = screen ? endRect : nullptr;
    mover.EndTransform = screen ? nullptr : endTransform;
    mover.EndPosition = end;
    mover.EndPositionOffset = endOffset;
    mover.UseEndTransform = endTransform != nullptr;
    mover.UseOffsetFromStart = useOffsetFromStart;
    mover.DeltaPositionOffset = delta;
    // Set before enabling, so that the movement does not begin with the string of the instance's
    // previous use.
    Must(instance->GetGameObject().GetComponent<TextDisplayProvider>()).SetText(std::move(text));
    // Both listeners are in place before enabling, so a start raised during SetIsEnabled is
    // already heard.
    mover.OnStartedWithSelfReference.AddListener(this, &FloatingTextController::TextStarted);
    mover.OnCompletedWithSelfReference.AddListener(this, &FloatingTextController::Arrived);
    mover.SetIsEnabled(true);
    // The component belongs to a pooled instance. After Arrived it may carry another text, so a
    // caller should drop the pointer on completion.
    return &mover;
}

void FloatingTextController::TextStarted(GenericPositioningController* text) {
    OnFloatingTextStarted.Invoke(text);
}

void FloatingTextController::Arrived(GenericPositioningController* text) {
    // Each spawn adds this pair again, so leaving it on a reused component would let registrations
    // pile up. This runs from within the completion event, which therefore has to allow removal
    // while it is being raised.
    text->OnStartedWithSelfReference.RemoveListener(this, &FloatingTextController::TextStarted);
    text->OnCompletedWithSelfReference.RemoveListener(this, &FloatingTextController::Arrived);
    // Listeners are told before the component is disabled and the instance goes back, so they can
    // still read this text's state.
    OnFloatingTextCompleted.Invoke(text);
    // Undoes the enabling done in Full, so that SetIsEnabled(true) is a real change on the next
    // spawn.
    text->SetIsEnabled(false);
    // Comes last, since from here on the pool may hand the instance to another spawn.
    Must(Pool::Instance()).Despawn(text->GetTransform(), true, true);
}

FloatingTextProxy* FloatingTextProxy::Instance() {
    // A stored proxy is returned as it is, so a FloatingTextUI or controller that appears later is
    // not picked up here.
    if (FloatingTextProxy* stored = CachedSceneSingleton<FloatingTextProxy>()) return stored;
    FloatingTextProxy* proxy = engine::FindFirst<FloatingTextProxy>();
    if (!proxy)
        proxy = &engine::World::Current().CreateObject("FloatingTextProxy").AddComponent<FloatingTextProxy>();
    // Both are looked up before the proxy is stored, so the early return above does not hand out
    // one that was never filled. The controller reference is null when the scene has none.
    proxy->_floatingTextUI = FloatingTextUI::Instance();
    proxy->_floatingTextController = FloatingTextController::Instance();
    StoreSceneSingleton(proxy);
    return proxy;
}

GameObject* FloatingTextProxy::SpawnWorldSpaceFloatingText(std::string text, Vector3 startPosition,
                                                           GameObject* prefab) {
    if (_floatingTextUI)
        return _floatingTextUI->SpawnWorldSpaceFloatingText(std::move(text), startPosition, prefab);
    // The controller's short overload adds the default start offset and delta. Its component is
    // reduced to the game object to match what the other branch returns.
    return &_floatingTextController->SpawnWorldSpaceFloatingText(std::move(text), startPosition, prefab)
                ->GetGameObject();
}

GameObject* FloatingTextProxy::SpawnScreenSpaceFloatingText(std::string text, RectTransform* root,
                                                            GameObject* prefab) {
    if (_floatingTextUI) return _floatingTextUI->SpawnScreenSpaceFloatingText(std::move(text), root, prefab);
    // Read only on the pooled path, where root must not be null.
    const engine::Vector2 anchored = root->AnchoredPosition();
    // Goes to the full form, so no default offset applies; the empty offsets and the empty end
    // position all count as zero.
    return &_floatingTextController
                ->SpawnScreenSpaceFloatingTextFull(std::move(text), prefab, nullptr, nullptr, root,
                                                   Vector3(anchored, 0.0f), std::nullopt, std::nullopt,
                                                   std::nullopt, false, std::nullopt)
                ->GetGameObject();
}

GameObject* FloatingTextProxy::SpawnScreenSpaceFloatingText(std::string text, RectTransform* root,
                                                            GameObject* prefab, Vector3 startPos,
                                                            Vector3 startOffset, Vector3 endOffset,
                                                            Transform* endPositionTransform) {
    if (_floatingTextUI)
        return _floatingTextUI->SpawnScreenSpaceFloatingText(std::move(text), root, prefab, startPos,
                                                             startOffset, endOffset, endPositionTransform);
    // The end transform is used only if it is a RectTransform. Null or another kind casts to null,
    // and the end is then endOffset from the origin. A rect at (400, 300, 0) with endOffset (0,
    // 50, 0) ends at (400, 350, 0).
    return &_floatingTextController
                ->SpawnScreenSpaceFloatingTextFull(
                    std::move(text), prefab, nullptr, dynamic_cast<RectTransform*>(endPositionTransform),
                    root, startPos, startOffset, std::nullopt, endOffset, false, std::nullopt)
                ->GetGameObject();
}
