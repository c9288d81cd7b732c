// Pooled floating texts: FloatingTextController takes text objects from the pool, moves them with their
// positioning component and returns them on arrival; FloatingTextProxy sends a spawn to FloatingTextUI when
// the scene has one and to the controller otherwise; FloatingTextControllerDebug holds trial values.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/movement/generic_positioning_controller.h"

// A declaration is enough here, as the proxy only holds a reference to it; the source file
// includes the full type.
class FloatingTextUI;

// The references a spawn reads must be assigned first. Short screen spawns need the canvas for
// their offsets, spawns without a template need the default of their kind, and spawns without any
// start need the default start transform.
class FloatingTextController : public engine::Component {
public:
    using Vector3 = engine::Vector3;
    using Maybe = std::optional<Vector3>;

    static void Describe(engine::Type<FloatingTextController>& type);
    // The stored instance, else the first in the scene; never creates one.
    static FloatingTextController* Instance();

    // Canvas sizes times the canvas's local scale.
    Vector3 ConvertFromNormalizedToCurrentScreenSpacePosition(Vector3 n) const;
    // Scales x, y and z by the canvas's x scale alone.
    Vector3 ConvertFromHDToCurrentScreenSpacePosition(Vector3 p) const;
    // Reads the same Position() that a spawn takes from a start or end transform.
    static Vector3 SampleRectTransformPosition(const engine::RectTransform& rect) { return rect.Position(); }
    // Cached by template address, so repeated spawns of one template ask it for its transform
    // once.
    engine::Transform* GetPrefabTransform(engine::GameObject& prefab);
    // Completes every active positioning component of the scene, pooled texts or not.
    void ClearAllTexts();

    // These three turn the normalized defaults below into distances for the canvas as it is at the
    // time of the call.
    Vector3 _defaultScreenSpaceDeltaPositionOffset() const;
    Vector3 _defaultScreenSpaceStartPositionOffset() const;
    Vector3 _defaultScreenSpaceEndPositionOffset() const;

    // A null template means the default of its kind; every spawn returns the text's positioning component.
    GenericPositioningController* SpawnScreenSpaceFloatingText(std::string text,
                                                               engine::GameObject* prefab = nullptr);
    // Starts at startPosition plus the default start offset and travels the default delta.
    GenericPositioningController* SpawnScreenSpaceFloatingText(std::string text, Vector3 startPosition,
                                                               engine::GameObject* prefab = nullptr);
    // The default start offset shifts both ends; the default end offset is not used.
    GenericPositioningController* SpawnScreenSpaceFloatingText(std::string text, Vector3 startPosition,
                                                               Vector3 endPosition,
                                                               engine::GameObject* prefab = nullptr);
    // Each end takes its own default offset, and a null transform counts as the origin.
    GenericPositioningController* SpawnScreenSpaceFloatingText(std::string text,
                                                               engine::RectTransform* startTransform,
                                                               engine::RectTransform* endTransform,
                                                               engine::GameObject* prefab = nullptr);
    // Starts at a fixed point and ends at a transform, each with its default offset.
    GenericPositioningController* SpawnScreenSpaceFloatingText(std::string text, Vector3 startPosition,
                                                               engine::RectTransform* endTransform,
                                                               engine::GameObject* prefab = nullptr);
    // Starts at a transform; endPosition is a point, not a delta, and takes the default end
    // offset.
    GenericPositioningController* SpawnScreenSpaceFloatingText(std::string text,
                                                               engine::RectTransform* startTransform,
                                                               Vector3 endPosition,
                                                               engine::GameObject* prefab = nullptr);
    // Starts at DefaultWorldSpaceStartTransform, which must be assigned, and travels the default
    // delta.
    GenericPositioningController* SpawnWorldSpaceFloatingText(std::string text,
                                                              engine::GameObject* prefab = nullptr);
    // Takes the default start offset and delta in world units: from (3, 0, 0), with the initial
    // values below, the text ends at (3, 1, 0).
    GenericPositioningController* SpawnWorldSpaceFloatingText(std::string text, Vector3 startPosition,
                                                              engine::GameObject* prefab = nullptr);
    // Keeps the distance between the two points and shifts both by the default start offset.
    GenericPositioningController* SpawnWorldSpaceFloatingText(std::string text, Vector3 startPosition,
                                                              Vector3 endPosition,
                                                              engine::GameObject* prefab = nullptr);
    // A null transform counts as the origin, to which the default offset of that end is still
    // added.
    GenericPositioningController* SpawnWorldSpaceFloatingText(std::string text,
                                                              engine::Transform* startTransform,
                                                              engine::Transform* endTransform,
                                                              engine::GameObject* prefab = nullptr);
    GenericPositioningController* SpawnWorldSpaceFloatingText(std::string text, Vector3 startPosition,
                                                              engine::Transform* endTransform,
                                                              engine::GameObject* prefab = nullptr);
    // endPosition takes the default end offset, which the overload with two positions leaves out.
    GenericPositioningController* SpawnWorldSpaceFloatingText(std::string text,
                                                              engine::Transform* startTransform,
                                                              Vector3 endPosition,
                                                              engine::GameObject* prefab = nullptr);

    // Adds no default parent or offsets. A transform wins over the matching position, an empty
    // optional counts as zero, and useOffsetFromStart makes the end the offset start plus
    // deltaPositionOffset, ignoring the other end arguments.
    GenericPositioningController* SpawnScreenSpaceFloatingTextFull(
        std::string text, engine::GameObject* prefab, engine::RectTransform* startTransform,
        engine::RectTransform* endTransform, engine::Transform* root, Maybe startPosition,
        Maybe startPositionOffset, Maybe endPosition, Maybe endPositionOffset, bool useOffsetFromStart,
        Maybe deltaPositionOffset);
    // Follows the same rules as the screen form, but fills the component's plain transform
    // references instead of its rect ones.
    GenericPositioningController* SpawnWorldSpaceFloatingTextFull(
        std::string text, engine::GameObject* prefab, engine::Transform* startTransform,
        engine::Transform* endTransform, engine::Transform* root, Maybe startPosition,
        Maybe startPositionOffset, Maybe endPosition, Maybe endPositionOffset, bool useOffsetFromStart,
        Maybe deltaPositionOffset);

    // Its size and local scale drive both conversions, so short screen spawns cannot do without
    // it.
    engine::Ref<engine::RectTransform> ScreenSpaceCanvasRectTransform;
    // Dereferenced only when a screen spawn passes no template. The template's instances must
    // carry a GenericPositioningController and a TextDisplayProvider on the spawned object itself.
    engine::Ref<engine::GameObject> DefaultScreenSpaceFloatingTextPrefab;
    // Parent for the short screen spawns; the full form takes its root from the caller.
    engine::Ref<engine::RectTransform> DefaultScreenSpaceParentRectTransform;
    // Read only by the screen spawn that is given neither a position nor a transform.
    engine::Ref<engine::RectTransform> DefaultScreenSpaceStartRectTransform;
    engine::Ref<engine::RectTransform> DefaultScreenSpaceEndRectTransform;  // authored data only
    // Fractions of the canvas: the initial 0.25 lifts a text by a quarter of the canvas height,
    // 270 for a height of 1080 at scale 1.
    Vector3 DefaultScreenSpaceDeltaPositionOffsetNormalized{0.0f, 0.25f, 0.0f};
    // Added to the start of each short screen spawn, even when the caller names the start.
    Vector3 DefaultScreenSpaceStartPositionOffsetNormalized{0.0f};
    // Counts only for short screen spawns whose end is not derived from the start.
    Vector3 DefaultScreenSpaceEndPositionOffsetNormalized{0.0f};
    // Must meet the same component needs as the screen template.
    engine::Ref<engine::GameObject> DefaultWorldSpaceFloatingTextPrefab;
    engine::Ref<engine::Transform> DefaultWorldSpaceParentTransform;
    engine::Ref<engine::Transform> DefaultWorldSpaceStartTransform;
    engine::Ref<engine::Transform> DefaultWorldSpaceEndTransform;  // authored data only
    // World units, used by the spawns that are given no end.
    Vector3 DefaultWorldSpaceDeltaPositionOffset{0.0f, 1.0f, 0.0f};
    Vector3 DefaultWorldSpaceStartPositionOffset{0.0f};
    // Has no effect where the end is the start plus a delta.
    Vector3 DefaultWorldSpaceEndPositionOffset{0.0f};
    // Raised for texts this controller spawned, from the start event of their positioning
    // component.
    SafeEvent<GenericPositioningController*> OnFloatingTextStarted;
    SafeEvent<GenericPositioningController*> OnFloatingTextCompleted;  // before the text goes back

private:
    // Does the work for both kinds; screen selects the default template and which transform
    // references are filled.
    GenericPositioningController* Full(bool screen, std::string text, engine::GameObject* prefab,
                                       engine::Transform* startTransform, engine::Transform* endTransform,
                                       engine::Transform* root, Maybe startPosition,
                                       Maybe startPositionOffset, Maybe endPosition, Maybe endPositionOffset,
                                       bool useOffsetFromStart, Maybe deltaPositionOffset);
    // Fills in the default parent and offsets; fromStart chooses between delta and the end
    // arguments.
    GenericPositioningController* Screen(std::string text, engine::GameObject* prefab,
                                         engine::RectTransform* from, engine::RectTransform* to, Maybe start,
                                         Maybe end, bool fromStart, Maybe delta);
    GenericPositioningController* World(std::string text, engine::GameObject* prefab, engine::Transform* from,
                                        engine::Transform* to, Maybe start, Maybe end, bool fromStart,
                                        Maybe delta);
    void TextStarted(GenericPositioningController* text);
    // Ends one flight: unsubscribes, tells listeners, disables the component and returns the
    // instance to the pool, in that order.
    void Arrived(GenericPositioningController* text);

    // Keyed by the template's address, which the map does not own; entries are added on first use
    // and not removed.
    std::unordered_map<const engine::GameObject*, engine::Ref<engine::Transform>> _prefabObjectToTransform;
};

// Lets callers spawn without knowing which system the scene uses. When no FloatingTextUI was
// found, a controller must have been, since the spawns then go straight to it.
class FloatingTextProxy : public engine::Component {
public:
    static void Describe(engine::Type<FloatingTextProxy>& type);
    // The stored one, else the first in the scene, else one on a new object "FloatingTextProxy"; it then
    // keeps the spawner and the controller it found.
    static FloatingTextProxy* Instance();

    // On the pooled path a null prefab selects the controller's default world template.
    engine::GameObject* SpawnWorldSpaceFloatingText(std::string text, engine::Vector3 startPosition,
                                                    engine::GameObject* prefab);
    // On the pooled path the text flies from the root toward the world origin, the overlay's corner.
    engine::GameObject* SpawnScreenSpaceFloatingText(std::string text, engine::RectTransform* root,
                                                     engine::GameObject* prefab);
    // On the pooled path startOffset is added to startPos, and endOffset to the end transform's
    // position or, without a RectTransform there, to the origin.
    engine::GameObject* SpawnScreenSpaceFloatingText(std::string text, engine::RectTransform* root,
                                                     engine::GameObject* prefab, engine::Vector3 startPos,
                                                     engine::Vector3 startOffset, engine::Vector3 endOffset,
                                                     engine::Transform* endPositionTransform);

private:
    // Takes precedence: the controller is used only when this is empty.
    engine::Ref<FloatingTextUI> _floatingTextUI;
    engine::Ref<FloatingTextController> _floatingTextController;
};

// Trial values for authoring the controller; nothing at run time.
class FloatingTextControllerDebug : public engine::Component {
public:
    static void Describe(engine::Type<FloatingTextControllerDebug>& type);

    // Filled by AuthoringReset; null when the scene has no controller.
    engine::Ref<FloatingTextController> Controller;
    std::string DebugText = "1";
    // Fractions of the canvas, as ConvertFromNormalizedToCurrentScreenSpacePosition takes them,
    // not canvas units.
    engine::Vector3 DebugScreenSpaceStartPositionNormalized{0.0f};
    engine::Vector3 DebugScreenSpaceEndPositionNormalized{0.0f};
    engine::Ref<engine::RectTransform> DebugScreenSpaceStartRectTransform;
    engine::Ref<engine::RectTransform> DebugScreenSpaceEndRectTransform;
    engine::Vector3 DebugWorldSpaceStartPosition{0.0f};
    engine::Vector3 DebugWorldSpaceEndPosition{0.0f};
    engine::Ref<engine::Transform> DebugWorldSpaceStartTransform;
    engine::Ref<engine::Transform> DebugWorldSpaceEndTransform;

private:
    // Replaces any earlier choice with the controller that Instance() finds.
    void AuthoringReset() override { Controller = FloatingTextController::Instance(); }
};
