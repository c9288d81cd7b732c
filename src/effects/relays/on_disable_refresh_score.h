// OnDisableRefreshScore: steps the shown score once when its object is destroyed.
#pragma once

#include "engine/object/component.h"

class OnDisableRefreshScore : public engine::Component {
public:
    static void Describe(engine::Type<OnDisableRefreshScore>& type);

private:
    // Relied on by scenes despite the name: it acts on destruction, not on disabling.
    void Destroyed() override;
};
