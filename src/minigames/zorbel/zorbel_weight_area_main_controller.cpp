/*
 * Runs the weigh-in as one coroutine, CRT, started by Execute. Execute turns the pickup count into
 * an area count and a climb height and leaves them in members, which CRT then reads. CRT sinks the
 * plate, shows the weight by flag or by scale, frames the camera, announces the reward and calls
 * the stored callback. Both displays measure progress as a flag height above the default position,
 * so Setup must put the flag back before each weighing. Unsetup can cut the sequence short at any
 * of its waits.
 */
#include "minigames/zorbel/zorbel_weight_area_main_controller.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"
#include "minigames/zorbel/zorbel_player_main_controller.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"
#include "minigames/zorbel/zorbel_weight_area_controller.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(ZorbelWeightAreaMainController, GameplayBehaviourBase) {
    FIELDS(_endPositionTransform, _flagTransform, _flagDefaultTransform, _cameraPositionTransform,
           _weightAreaControllerList, _massPerPickup, _massPerArea, _heightPerArea, _heightSourceRange,
           _heightCameraDestinationRange, _zSourceRange, _zCameraDestinationRange, _frameWholeTowerAtEnd,
           _wholeTowerCameraPosition, _timeDelayBefore, _timeDelayAfterFlagBeforeText, _timeDelayAfter,
           _useFixedDurationForAreas, _fixedDurationForAreas, _timeDelayPerArea, _newAreaReachedIntOffset,
           _pressurePlateTransform, _pressurePlateTime, _pressurePlateCurve, _pressurePlateOffset,
           _pickupCount, _areaCountIntFloor, _yHeight, _areaCountFloat, _useTower, _massPerPickupForScale,
           _scaleText, _scaleTextCurve, _suffix, _clampBetweenZeroAndMax, _useNewAreaReachedInScale,
           _flagObjectList, _scaleObjectList, OnPressurePlateTweenStart, OnNewAreaReached,
           OnNewAreaReachedInt, OnWeighingFinish, OnFinishInt, OnFinishString, OnFinishWeightString,
           OnUnsetup, OnDigitalScaleStart, OnDigitalScaleEnd);
    OPERATIONS(Setup, Unsetup);
}

namespace {

// A Vector2 serves here as a range from x to y; y may be the smaller, as in the default camera z
// range of 0 to -1.
float LerpRange(Vector2 range, float t) { return engine::Lerp(range.x, range.y, t); }
float InverseLerpRange(Vector2 range, float value) { return engine::InverseLerp(range.x, range.y, value); }

}  // namespace

void ZorbelWeightAreaMainController::Created() {
    for (const auto& object : _flagObjectList)
        if (object) object->SetActive(_useTower);
    for (const auto& object : _scaleObjectList)
        if (object) object->SetActive(!_useTower);
}

void ZorbelWeightAreaMainController::Setup() {
    // The scale reads the flag's height too: a flag left raised would shift the next level's areas.
    _flagTransform->SetPosition(_flagDefaultTransform->Position());
    // The scale text is touched in scale mode alone, here and in CRT, so a tower scene can do
    // without one.
    if (!_useTower) _scaleText->SetText("0" + _suffix);
    _pressurePlateTransform->SetLocalPosition(Vector3{0.0f});
}

void ZorbelWeightAreaMainController::Unsetup(bool /*isQuittingGameplay*/) {
    // Stopped first, so that the routine cannot move the camera again after it is put back below.
    StopRoutine("CRT");
    _onFinish = nullptr;
    _cameraPositionTransform->SetLocalPosition(Vector3{0.0f});
    OnUnsetup.Invoke();
}

// The pickup controller is read here and not kept. A call during a running weighing replaces both
// the routine and its callback, and the earlier callback is not called.
void ZorbelWeightAreaMainController::Execute(ZorbelPlayerPickupController& pickupController,
                                             std::function<void()> onFinish) {
    _onFinish = std::move(onFinish);
    // The weighing still goes on with an empty list: the cap comes out at 0, nothing is paid, and
    // onFinish is still called.
    if (_weightAreaControllerList.empty()) engine::Log::Error("The weigh-in has no weight areas", this);
    const int areas = static_cast<int>(_weightAreaControllerList.size());
    // The bottom area is index 0 and needs no load, so the top one is areas - 1 steps up. With 13
    // areas, 2 mass per area and 1 per piece, the cap is 24 pieces.
    const int cap =
        std::max(0, engine::RoundToInt(_massPerArea * static_cast<float>(areas - 1) / _massPerPickup));
    _pickupCount = std::min(pickupController.CurrentPickupCount(), cap);
    // With the default masses and height, 7 pieces give 3.5 areas, a floor of 3 and a climb of 3.5
    // units.
    _areaCountFloat = _massPerPickup * static_cast<float>(_pickupCount) / _massPerArea;
    _areaCountIntFloor = engine::FloorToInt(_areaCountFloat);
    _yHeight = _heightPerArea * _areaCountFloat;
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

// The added half area makes the floor round to the nearest area: at 1 unit per area, 2.4 above
// rest gives 2 and 2.5 gives 3.
int ZorbelWeightAreaMainController::AreaIndexOfHeight(float y) const {
    const float rest = _flagDefaultTransform->Position().y;
    return engine::FloorToInt((y - rest + _heightPerArea * 0.5f) / _heightPerArea);
}

ZorbelWeightAreaController* ZorbelWeightAreaMainController::AreaAt(int index) const {
    if (_weightAreaControllerList.empty()) return nullptr;
    // Masses that do not divide evenly can round the cap one area past the top.
    const int clamped = engine::Clamp(index, 0, static_cast<int>(_weightAreaControllerList.size()) - 1);
    return _weightAreaControllerList[static_cast<size_t>(clamped)].Get();
}

// Takes the flag's world height, not its climb above rest. With the default ranges a height of 9
// is halfway from 7.5 to 10.5, so y is 1.25, while z is already at about -0.86. Up to 7.5 the
// camera moves in z alone.
void ZorbelWeightAreaMainController::PlaceCamera(float flagHeight) {
    const float z = LerpRange(_zCameraDestinationRange, InverseLerpRange(_zSourceRange, flagHeight));
    const float y =
        flagHeight <= _heightSourceRange.x
            ? 0.0f
            : LerpRange(_heightCameraDestinationRange, InverseLerpRange(_heightSourceRange, flagHeight));
    _cameraPositionTransform->SetLocalPosition({0.0f, y, z});
}

// Rounds up to whole units. The clamp keeps a curve that overshoots or dips from showing more than
// the full load or less than zero.
void ZorbelWeightAreaMainController::SetScaleText(float weight) {
    const float total = _massPerPickupForScale * static_cast<float>(_pickupCount);
    if (_clampBetweenZeroAndMax) weight = std::clamp(weight, 0.0f, total);
    _scaleText->SetText(std::to_string(engine::CeilToInt(weight)) + _suffix);
}

engine::Routine ZorbelWeightAreaMainController::CRT() {
    const int areas = static_cast<int>(_weightAreaControllerList.size());
    // With the default offset of -1, area 1 is reported as 0 and area 4 as 3. The result stays
    // within 0 to the area count.
    const auto reachedInt = [&](int reached) {
        return engine::Clamp(reached + _newAreaReachedIntOffset, 0, areas);
    };

    engine::Transform& follow = *engine::FindFirst<ZorbelPlayerMainController>()->TargetFollowTransform();
    // The follow target keeps this x and z and takes its height from the plate, so the player
    // sinks with it.
    const Vector3 followStart = follow.Position();
    OnPressurePlateTweenStart.Invoke();
    for (float pt = 0.0f; pt < _pressurePlateTime; pt += engine::Time::Delta()) {
        _pressurePlateTransform->SetLocalPosition(_pressurePlateOffset *
                                                  _pressurePlateCurve.Evaluate(pt / _pressurePlateTime));
        follow.SetPosition({followStart.x, _pressurePlateTransform->Position().y, followStart.z});
        co_await engine::NextFrame();
    }
    // The loop ends before drawing the curve's end, so the plate is set there now. With a plate
    // time of 0 the loop is skipped and the plate goes straight to this place.
    _pressurePlateTransform->SetLocalPosition(_pressurePlateOffset * _pressurePlateCurve.Evaluate(1.0f));
    follow.SetPosition({followStart.x, _pressurePlateTransform->Position().y, followStart.z});
    if (_timeDelayBefore > 0.0f) co_await engine::Seconds(_timeDelayBefore);

    // By default 3.5 areas take 0.7 seconds. A load of nothing gives 0, which skips the loops
    // below and their division by duration.
    const float duration =
        _useFixedDurationForAreas ? _fixedDurationForAreas : _areaCountFloat * _timeDelayPerArea;
    if (_useTower) {
        const Vector3 start = _flagTransform->Position();
        const Vector3 end = start + Vector3{0.0f, _yHeight, 0.0f};
        // Starts at 0, so the bottom area, where the flag rests, raises no event.
        int reached = 0;
        for (float t = 0.0f; t < duration; t += engine::Time::Delta()) {
            _flagTransform->SetPosition(engine::Lerp(start, end, t / duration));
            const int area = AreaIndexOfHeight(_flagTransform->Position().y);
            // The index can only rise, so no area is announced twice; a frame that crosses several
            // areas announces the last of them.
            if (area > reached) {
                reached = area;
                OnNewAreaReached.Invoke();
                OnNewAreaReachedInt.Invoke(reachedInt(reached));
                // AreaAt clamps its index, so without this test an index past the top would reach
                // the top area again.
                if (reached < areas) {
                    if (ZorbelWeightAreaController* reachedArea = AreaAt(reached)) reachedArea->Reach();
                }
            }
            PlaceCamera(_flagTransform->Position().y);
            co_await engine::NextFrame();
        }
        _flagTransform->SetPosition(end);
        if (_flagTransform->Position().y > _heightSourceRange.x) PlaceCamera(_flagTransform->Position().y);
    } else {
        OnDigitalScaleStart.Invoke();
        const Vector3 low = _flagTransform->Position();
        const Vector3 high = low + Vector3{0.0f, _yHeight, 0.0f};
        const float total = _massPerPickupForScale * static_cast<float>(_pickupCount);
        int reached = 0;
        for (float elapsed = 0.0f; elapsed < duration; elapsed += engine::Time::Delta()) {
            const float c = _scaleTextCurve.Evaluate(elapsed / duration);
            // The flag stands still during the count-up; the height it would have is worked out
            // from the curve to find the area.
            const int area = AreaIndexOfHeight(engine::Lerp(low, high, c).y);
            if (area > reached) {
                reached = area;
                OnNewAreaReached.Invoke();
                // In scale mode the areas' own Reach is not called, and the numbered event is
                // raised only on request.
                if (_useNewAreaReachedInScale) OnNewAreaReachedInt.Invoke(reachedInt(reached));
            }
            SetScaleText(c * total);
            co_await engine::NextFrame();
        }
        // The count-up's last frame falls short of the end: show where the curve ends.
        SetScaleText(_scaleTextCurve.Evaluate(1.0f) * total);
        _flagTransform->SetPosition(high);
        OnDigitalScaleEnd.Invoke();
    }

    OnWeighingFinish.Invoke();
    // The glide takes the same time as the plain wait in the other branch, so the reward follows
    // after the same delay.
    if (_useTower && _frameWholeTowerAtEnd) {
        const Vector3 from = _cameraPositionTransform->LocalPosition();
        const engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        for (float t = 0.0f; t < _timeDelayAfterFlagBeforeText; t += engine::Time::Delta()) {
            _cameraPositionTransform->SetLocalPosition(engine::Lerp(
                from, _wholeTowerCameraPosition, ease.Evaluate(t / _timeDelayAfterFlagBeforeText)));
            co_await engine::NextFrame();
        }
        _cameraPositionTransform->SetLocalPosition(_wholeTowerCameraPosition);
    } else {
        co_await engine::Seconds(_timeDelayAfterFlagBeforeText);
    }
    // Pays by the whole areas filled, not the nearest one: 3.5 areas pay index 3.
    const ZorbelWeightAreaController* paid = AreaAt(_areaCountIntFloor);
    const int amount = paid ? paid->Amount() : 0;
    if (paid) OnFinishWeightString.Invoke(paid->DisplayText() + paid->DisplaySuffix());
    // An area that pays nothing raises neither amount event, so no "+0" appears.
    if (amount > 0) {
        OnFinishInt.Invoke(amount);
        OnFinishString.Invoke("+" + std::to_string(amount));
    }
    co_await engine::Seconds(_timeDelayAfter);
    // The member is emptied before the call, so a callback that starts another weighing does not
    // have its new onFinish wiped.
    if (std::function<void()> finish = std::exchange(_onFinish, nullptr)) finish();
}
