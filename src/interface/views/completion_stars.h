// The level's completion stars: CompletionStarsController holds the count that game code sets,
// CompletionStarsView shows that many star images.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/image.h"

class CompletionStarsController : public engine::Component {
public:
    static void Describe(engine::Type<CompletionStarsController>& type);
    void SetStarCount(int count);

    std::vector<float> PercentageThresholdPerStarList{1.5f, 2.0f};  // authored data only
    int CurrentStarCount = 0;
    SafeEvent<int> OnStarCountChanged;
};

class CompletionStarsView : public engine::Component {
public:
    static void Describe(engine::Type<CompletionStarsView>& type);
    // Image i shows exactly when i < count.
    void OnStarCountChanged(int count);

    std::vector<engine::Ref<engine::Image>> StarImageList;  // first star first

private:
    void Created() override;
};
