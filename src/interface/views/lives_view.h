// Shows the lives as images tinted kept or lost.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/image.h"

class LivesView : public engine::Component {
public:
    static void Describe(engine::Type<LivesView>& type);
    // Only newLives decides the tints, since the whole row is recoloured on each change.
    void OnLivesChanged(int oldLives, int newLives);

    // Order matters: image i stands for life i + 1, so lost lives show from the end.
    std::vector<engine::Ref<engine::Image>> LivesImageList;
    engine::Color LifeLostColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color LifeNormalColor{1.0f, 1.0f, 1.0f, 1.0f};

private:
    void Started() override;
};
