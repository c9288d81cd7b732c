// The Plimsy player's two-sided body: the side it shows, the flip to the next side with its lift, turn and
// squash, the pop on a pickup, the judgement of each pickup against the side, and the level's look.
#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/routine.h"

class PlimsyPickupController;
class PlimsyPlayerMainController;

class PlimsyPlayerPickupController : public engine::Component {
public:
    // One object turned to a fixed pose when a flip begins.
    struct GameObjectRotationData {
        static void Describe(engine::Type<GameObjectRotationData>& type);
        void Apply();

        engine::Ref<engine::GameObject> GameObject;
        engine::Vector3 LocalRotation{0.0f};  // Euler degrees
    };

    // What one flip of the rotation list turns, by how much, and which poses it sets.
    struct RotationData {
        static void Describe(engine::Type<RotationData>& type);
        void Apply();

        engine::Ref<engine::Transform> RotationTransform;
        engine::Vector3 RotationOffset{0.0f};  // Euler degrees added by the flip
        std::vector<GameObjectRotationData> RotationDataList;
    };

    // An accessory by ID: its objects shown and others hidden, or the reverse.
    struct GameObjectIDPair {
        static void Describe(engine::Type<GameObjectIDPair>& type);
        void SetActive(bool active);

        std::string ID;
        std::vector<engine::Ref<engine::GameObject>> ActiveGameObjectList;
        std::vector<engine::Ref<engine::GameObject>> InactiveGameObjectList;
    };

    static void Describe(engine::Type<PlimsyPlayerPickupController>& type);

    // Starts a flip unless one runs or flipping is barred; requests are not queued.
    void Flip();
    // Judges a pickup against the side shown now (a flip changes the side only when it ends).
    void Pickup(PlimsyPickupController& pickup);

    bool CanFlip() const { return _canFlip; }
    void SetCanFlip(bool canFlip) { _canFlip = canFlip; }
    int CurrentSideIndex() const { return _currentSideIndex; }
    bool IsFlipping() const { return _isFlipping; }

    engine::SceneEvent<> OnFlipStart;
    engine::SceneEvent<> OnGoodPickup;
    engine::SceneEvent<> OnBadPickup;
    engine::SceneEvent<> OnObstaclePickup;

private:
    void Started() override;
    void ShowSideObjects();
    engine::Routine FlipCRT();
    engine::Routine SquashStretchCRT();
    engine::Routine PickupCRT();
    void ApplySquashStretch(float curvePosition);

    engine::Ref<PlimsyPlayerMainController> _mainController;
    int _initialSideIndex = 0;
    int _sideCount = 2;
    engine::Ref<engine::Transform> _transformToFlip;
    float _flipDuration = 0.5f;  // seconds
    engine::Vector3 _positionOffset{0.0f, 0.5f, 0.0f};
    engine::AnimationCurve _flipAnimationPositionCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vector3 _rotationOffset{0.0f, 0.0f, 180.0f};  // Euler degrees
    int _rotationOffsetIndex = 0;
    bool _useRotationOffsetList = true;
    std::vector<RotationData> _rotationOffsetList;
    engine::AnimationCurve _flipAnimationRotationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _flipSquashStretchDuration = 0.3f;  // seconds
    engine::Ref<engine::Transform> _flipSquashStretchTransform;
    engine::AnimationCurve _flipSquashStretchCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vector3 _flipSquashStretchScaleM1{1.25f, 0.75f, 1.25f};
    engine::Vector3 _flipSquashStretchScale0{1.0f, 1.0f, 1.0f};
    engine::Vector3 _flipSquashStretchScale1{0.8f, 1.2f, 0.8f};
    float _pickupDuration = 0.25f;  // seconds
    engine::Vector3 _scaleOffset{1.25f, 1.0f, 1.25f};
    engine::AnimationCurve _pickupAnimationScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool _scaleOnBadPickup = false;
    bool _loseOnIncorrectPickup = false;
    engine::Ref<engine::MeshRenderer> _playerMeshRenderer;  // slot 0 shows side 1, slot 1 side 2
    bool _objectActiveStateInFlip = false;
    std::vector<engine::Ref<engine::GameObject>> _objectsActiveList;       // one per side
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystemList;  // the trails of side 1 and 2
    std::vector<GameObjectIDPair> _objectIDList;
    bool _isFlipping = false;
    bool _canFlip = true;
    int _currentSideIndex = 0;
};
