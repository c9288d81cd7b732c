// Presets for recording Crendle videos: picks the colour themes, the effects, the ball's bobbing and the
// camera mount by mode, once, when the scene is made.
#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

class ColorDataManager;

class CrendleTestVideoFeaturesManager : public engine::Component {
public:
    static void Describe(engine::Type<CrendleTestVideoFeaturesManager>& type);

    // 1 to 5; any other mode leaves the scene as authored.
    int FeatureMode = 1;
    engine::Ref<ColorDataManager> CDMDefault;
    engine::Ref<ColorDataManager> CDMDark;
    engine::Ref<ColorDataManager> CDMNonTransparent;
    engine::Ref<ColorDataManager> CDMDarkNonTransparent;
    engine::Ref<engine::GameObject> VFXBallFire;
    engine::Ref<engine::GameObject> VFXGlassKnock;
    // The cannon's ball template: its bobbing is switched on the template, for every ball fired later.
    engine::Ref<engine::GameObject> BallPrefab;
    engine::Ref<engine::Transform> CameraTransformRootDefault;
    engine::Ref<engine::Transform> CameraTransformRootShifted;

private:
    void Created() override;
    void Apply(ColorDataManager* colors, bool effects, bool bobbing, engine::Transform* mount);
};
