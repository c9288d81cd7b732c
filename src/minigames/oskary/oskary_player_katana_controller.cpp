/*
 * Turns a clamped charge into a stage index and a fill within that stage, and raises events for
 * both. Starting and later charging take the same path through Charge, which swaps the stage
 * models before it sends the overall charge and the fill.
 */
#include "minigames/oskary/oskary_player_katana_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"

DESCRIBE_RECORD(OskaryPlayerKatanaController::KatanaData) { FIELDS(ID, RootObject); }

DESCRIBE(OskaryPlayerKatanaController, engine::Component) {
    FIELDS(_initialKatanaChargeValue, _maxKatanaChargeValue, _katanaDataList, _currentKatanaChargeValue,
           _currentIndex, OnCurrentIndexChanged, OnCurrentIndexChangedAdvance);
    OPERATIONS(Charge);
}

void OskaryPlayerKatanaController::Started() {
    _currentKatanaChargeValue = 0.0f;
    // With -1 the first charge always counts as a stage change, so its model is shown, while the
    // advance event is held back by its test for -1.
    _currentIndex = -1;
    Charge(_initialKatanaChargeValue);
}

const OskaryPlayerKatanaController::KatanaData* OskaryPlayerKatanaController::CurrentKatanaData() const {
    // The index can lie outside the list: it is -1 until the first charge and 0 when the list is
    // empty.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_katanaDataList.size())) return nullptr;
    return &_katanaDataList[static_cast<size_t>(_currentIndex)];
}

void OskaryPlayerKatanaController::Charge(float chargeAmount) {
    const int last = static_cast<int>(_katanaDataList.size()) - 1;
    const float max = _maxKatanaChargeValue;
    const int old = _currentIndex;
    _currentKatanaChargeValue = std::clamp(_currentKatanaChargeValue + chargeAmount, 0.0f, max);
    // With 4 stages and a maximum of 100, a charge of 50 gives 0.5 * 3 = 1.5, which is stage 1.
    const int index =
        std::max(0, static_cast<int>(std::floor(_currentKatanaChargeValue / max * float(last))));
    if (index != old) {
        // Stored before the events, so that a listener reading CurrentKatanaData gets the new
        // stage.
        _currentIndex = index;
        OnCurrentIndexChanged.Invoke(index);
        if (old != -1 && old < index) OnCurrentIndexChangedAdvance.Invoke(index);
        const auto show = [this](int i, bool on) {
            if (i < 0 || i >= static_cast<int>(_katanaDataList.size())) return;
            if (engine::GameObject* model = _katanaDataList[static_cast<size_t>(i)].RootObject.Get())
                model->SetActive(on);
        };
        if (old >= 0) show(old, false);
        show(std::min(index, last), true);
    }
    OnCurrentKatanaChargeChangedNormalized.Invoke(_currentKatanaChargeValue / max);
    // In the same example stage 1 runs from 33.3 to 66.7, so 50 fills it by half. The last stage
    // has no upper bound and counts as full, which also keeps a list of one stage from dividing by
    // zero.
    const float fill =
        index >= last ? 1.0f
                      : engine::InverseLerp(std::max(max * float(index) / float(last), 0.0f),
                                            max * float(index + 1) / float(last), _currentKatanaChargeValue);
    OnCurrentKatanaChargeChangedNormalizedIndexed.Invoke(fill);
}
