// Moves a runner along a curve track's road by distance at a forward speed, steered sideways within limits,
// then straight on for a timed run-out past the road's end before reporting the track's end.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "geometry/track/generic_curve_level_controller.h"

class GenericCurveMovementController : public engine::Component {
public:
    static void Describe(engine::Type<GenericCurveMovementController>& type);

    // Starts on the controller's road, which must be set up already: offset 0, t 0, the initial speed.
    void Setup(GenericCurveLevelController& levelController);
    // Also allows forward motion; the offset moves by _xDeltaFactor per unit, within _xLimits.
    void MoveDeltaXLocal(float xDelta);
    void SetXCurrent(float x);
    // Places the runner at a distance along the road (clamped to it), without an event.
    void UpdateToDistance(float newDistance);
    // Stops all motion until the next Setup.
    void Stop();
    void UpdateToCurve();
    void UpdateToCurvePostTrack();
    void PresampleDistances();
    float GetTForDistance(float distance) const;

    float InitialUnitSpeed() const { return _initialUnitSpeed; }
    float UnitSpeed() const { return _unitSpeed; }
    void SetUnitSpeed(float speed) { _unitSpeed = speed; }
    void SetCanUpdate(bool canUpdate) { _canUpdate = canUpdate; }
    float XCurrent() const { return _xCurrent; }
    float DistanceCurrent() const { return _distanceCurrent; }

    engine::SceneEvent<> OnStopped;
    engine::SceneEvent<> OnReachTrackEnd;
    SafeEvent<float> OnProgressChanged;             // the road's global t, every frame on the road
    SafeEvent<float> OnMovementSpeedFactorChanged;  // the run-out speed as a fraction of UnitSpeed

private:
    void Tick() override;
    // Sweeps the body across to where the drags asked, then goes dt further along the road, with the time a
    // slow frame left unrun.
    void MoveOnRoad(float dt);
    const BezierSegment3DMeshGenerator& Road() const;

    engine::Ref<engine::Rigidbody> _myRigidbody;
    engine::Ref<engine::Transform> _myTransform;
    engine::Ref<engine::Transform> _curveAlignedTransformCenteredPosition;
    engine::Ref<engine::Transform> _curveAlignedTransformRotation;
    float _xDeltaFactor = 8.0f;
    engine::Vector2 _xLimits{-2.5f, 2.5f};
    float _initialUnitSpeed = 10.0f;  // units per second
    float _unitSpeed = 10.0f;
    bool _isMovingForwardAfterFinishLine = false;
    float _movementSpeedAfterFinishLine = 10.0f;
    float _movementTimeAfterFinishLineConstant = 0.0f;        // seconds
    float _movementTimeAfterFinishLineSlowdownToStop = 0.0f;  // seconds
    bool _canMove = false;
    bool _canUpdate = false;
    engine::Ref<GenericCurveLevelController> _levelController;
    float _xCurrent = 0.0f;
    float _tCurrent = 0.0f;
    float _currentMovementTimeAfterFinishLine = 0.0f;
    float _postFinishLineForward = 0.0f;
    float _tSpeedFactor = 1.0f;
    float _distanceCurrent = 0.0f;
    int _sampleCount = 100;
    std::vector<engine::Vector2> _tLengthList;
    float _secondsNotRun = 0.0f;  // of a slow frame that stopped where its body met a trigger
    float _xPlaced = 0.0f;        // where the body is across; each frame sweeps it to _xCurrent
};
