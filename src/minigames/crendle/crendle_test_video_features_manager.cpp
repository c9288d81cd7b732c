/*
 * Maps FeatureMode to one set of arguments for Apply, which writes them into the scene's shared
 * objects. Effects are on in modes 4 and 5, bobbing in modes 1 and 5, and mode 3 alone uses the
 * shifted mount. The work is done once, at creation, so a later change of FeatureMode has no
 * effect.
 */
#include "minigames/crendle/crendle_test_video_features_manager.h"

#include "core/services/camera_manager.h"
#include "effects/color_data/color_data_assets.h"
#include "effects/color_data/color_runtime_manager.h"
#include "effects/motion/change_y_by_time.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"

DESCRIBE(CrendleTestVideoFeaturesManager, engine::Component) {
    FIELDS(FeatureMode, CDMDefault, CDMDark, CDMNonTransparent, CDMDarkNonTransparent, VFXBallFire,
           VFXGlassKnock, BallPrefab, CameraTransformRootDefault, CameraTransformRootShifted);
}

void CrendleTestVideoFeaturesManager::Created() {
    switch (FeatureMode) {
        case 1:
            Apply(CDMDefault.Get(), false, true, CameraTransformRootDefault.Get());
            break;
        case 2:
            Apply(CDMDark.Get(), false, false, CameraTransformRootDefault.Get());
            break;
        case 3:
            Apply(CDMDefault.Get(), false, false, CameraTransformRootShifted.Get());
            break;
        case 4:
            Apply(CDMNonTransparent.Get(), true, false, CameraTransformRootDefault.Get());
            break;
        case 5:
            Apply(CDMDarkNonTransparent.Get(), true, true, CameraTransformRootDefault.Get());
            break;
        default:
            break;
    }
}

void CrendleTestVideoFeaturesManager::Apply(ColorDataManager* colors, bool effects, bool bobbing,
                                            engine::Transform* mount) {
    if (ColorRuntimeManager* runtime = ColorRuntimeManager::Instance()) runtime->ColorDataManager = colors;
    // Set either way, so an effect authored as active is switched off by modes 1 to 3.
    if (VFXBallFire) VFXBallFire->SetActive(effects);
    if (VFXGlassKnock) VFXGlassKnock->SetActive(effects);
    if (BallPrefab)
        if (auto* bob = BallPrefab->GetComponent<ChangeYByTime>()) bob->SetIsEnabled(bobbing);
    CameraManager* cameras = CameraManager::Instance();
    // Without a mount or a camera the other settings still apply and the camera stays where it is.
    if (!mount || !cameras || !cameras->CameraTransform) return;
    engine::Transform& camera = *cameras->CameraTransform;
    // The parent comes first because the local pose below is relative to it; zeroing that pose
    // puts the camera exactly at the mount's position and rotation.
    camera.SetParent(mount, true);
    camera.SetLocalPosition(engine::Vector3{0.0f});
    camera.SetLocalRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}
