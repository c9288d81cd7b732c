// Shows a random number for each level.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/vector.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/text.h"

class SetRandomUINumberView : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<SetRandomUINumberView>& type);
    // From NumberRange.x inclusive to NumberRange.y exclusive.
    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

    engine::Ref<engine::RichText> NumberText;
    engine::Vector2Int NumberRange{12, 100};
};
