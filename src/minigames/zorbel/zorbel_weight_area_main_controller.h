// The Zorbel weigh-in: the player sinks on a pressure plate, its load is weighed by a flag climbing a tower
// of weight areas or by a digital scale counting up, and the area reached is paid before the player wins.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/scene_events.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"

namespace engine {
class RichText;
}
class ZorbelPlayerPickupController;
class ZorbelWeightAreaController;

class ZorbelWeightAreaMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<ZorbelWeightAreaMainController>& type);

    // Flag at rest, plate up, scale at zero.
    void Setup() override;
    // Ends a weighing still under way without its call, and returns the camera offset to rest.
    void Unsetup(bool isQuittingGameplay) override;
    // Weighs the player's load once; onFinish comes after the reward is announced.
    void Execute(ZorbelPlayerPickupController& pickupController, std::function<void()> onFinish);

    engine::Transform* EndPositionTransform() const { return _endPositionTransform.Get(); }
    int PickupCount() const { return _pickupCount; }

    engine::SceneEvent<> OnPressurePlateTweenStart;
    engine::SceneEvent<> OnNewAreaReached;
    SceneEventInt OnNewAreaReachedInt;
    engine::SceneEvent<> OnWeighingFinish;
    SceneEventInt OnFinishInt;
    SceneEventString OnFinishString;
    // The paid area's label with its suffix ("24kg"), for the win card; raised whatever the area pays.
    SceneEventString OnFinishWeightString;
    engine::SceneEvent<> OnUnsetup;
    engine::SceneEvent<> OnDigitalScaleStart;
    engine::SceneEvent<> OnDigitalScaleEnd;

private:
    void Created() override;
    engine::Routine CRT();
    // The nearest area to a flag height.
    int AreaIndexOfHeight(float y) const;
    // The area at index, clamped into the list; null when there is none.
    ZorbelWeightAreaController* AreaAt(int index) const;
    void PlaceCamera(float flagHeight);
    void SetScaleText(float weight);

    engine::Ref<engine::Transform> _endPositionTransform;
    engine::Ref<engine::Transform> _flagTransform;
    engine::Ref<engine::Transform> _flagDefaultTransform;
    engine::Ref<engine::Transform> _cameraPositionTransform;
    std::vector<engine::Ref<ZorbelWeightAreaController>> _weightAreaControllerList;  // bottom up
    float _massPerPickup = 1.0f;
    float _massPerArea = 2.0f;
    float _heightPerArea = 1.0f;
    engine::Vector2 _heightSourceRange{7.5f, 10.5f};
    engine::Vector2 _heightCameraDestinationRange{0.0f, 2.5f};
    engine::Vector2 _zSourceRange{0.0f, 10.5f};
    engine::Vector2 _zCameraDestinationRange{0.0f, -1.0f};
    // Once the flag stops, the camera glides to this place, before the reward shows, so that the whole tower
    // stands clear of the end screen whatever the flag reached.
    bool _frameWholeTowerAtEnd = false;
    engine::Vector3 _wholeTowerCameraPosition{0.0f};
    float _timeDelayBefore = 0.25f;  // seconds
    float _timeDelayAfterFlagBeforeText = 0.5f;
    float _timeDelayAfter = 0.25f;
    bool _useFixedDurationForAreas = false;
    float _fixedDurationForAreas = 1.0f;
    float _timeDelayPerArea = 0.2f;
    int _newAreaReachedIntOffset = -1;
    engine::Ref<engine::Transform> _pressurePlateTransform;
    float _pressurePlateTime = 0.25f;
    engine::AnimationCurve _pressurePlateCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 _pressurePlateOffset{0.0f, -0.25f, 0.0f};
    int _pickupCount = 0;
    int _areaCountIntFloor = 0;
    float _yHeight = 0.0f;
    float _areaCountFloat = 0.0f;
    std::function<void()> _onFinish;
    // Read at creation: a scale needs its own scene variant.
    bool _useTower = true;
    float _massPerPickupForScale = 50.0f;  // kilograms per piece
    engine::Ref<engine::RichText> _scaleText;
    engine::AnimationCurve _scaleTextCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    std::string _suffix = "kg";
    bool _clampBetweenZeroAndMax = true;
    bool _useNewAreaReachedInScale = false;
    std::vector<engine::Ref<engine::GameObject>> _flagObjectList;
    std::vector<engine::Ref<engine::GameObject>> _scaleObjectList;
};
