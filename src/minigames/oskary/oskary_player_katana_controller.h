// The swordsman's katana: a charge that every cut raises, the stage it selects (each with its own model) and
// the fill within that stage that the power bar shows.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "core/events/scene_events.h"
#include "engine/object/component.h"

class OskaryPlayerKatanaController : public engine::Component {
public:
    // One stage: its name as the power bar shows it, and its model, active only while it is current.
    struct KatanaData {
        static void Describe(engine::Type<KatanaData>& type);
        std::string ID;
        engine::Ref<engine::GameObject> RootObject;
    };

    static void Describe(engine::Type<OskaryPlayerKatanaController>& type);

    // Adds `chargeAmount` (negative lowers), kept within [0, max], and announces the charge, the fill and any
    // change of stage. The last stage comes only at the full charge.
    void Charge(float chargeAmount);

    int CurrentIndex() const { return _currentIndex; }
    const KatanaData* CurrentKatanaData() const;
    float CurrentKatanaChargeValue() const { return _currentKatanaChargeValue; }
    float CurrentKatanaChargeValueNormalized() const {
        return _currentKatanaChargeValue / _maxKatanaChargeValue;
    }

    SafeEvent<float> OnCurrentKatanaChargeChangedNormalized;
    // The fill within the current stage, 0 to 1.
    SafeEvent<float> OnCurrentKatanaChargeChangedNormalizedIndexed;
    SceneEventInt OnCurrentIndexChanged;
    // Only when the stage went up.
    SceneEventInt OnCurrentIndexChangedAdvance;

private:
    void Started() override;

    float _initialKatanaChargeValue = 0.0f;
    float _maxKatanaChargeValue = 100.0f;
    std::vector<KatanaData> _katanaDataList;
    float _currentKatanaChargeValue = 0.0f;
    // The view may read the stage before this component starts; starting sets -1 until the first charge.
    int _currentIndex = 0;
};
