// The plainest skin: one colour painted on a set of renderers' materials.
#pragma once

#include <vector>

#include "core/progression/skin_runtime_manager.h"
#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"

class SkinDataColorSO : public SkinDataBaseSO {
public:
    static void Describe(engine::Type<SkinDataColorSO>& type);

    engine::Color Color = engine::kWhite;
};

// Sets "_Color" of every material of its renderers; reads it back from the first one.
class SkinInfoColorMono : public SkinInfoBaseMono {
public:
    static void Describe(engine::Type<SkinInfoColorMono>& type);

    void SetCurrentSkinDataToScene(SkinDataBaseSO* skinData, bool isFromDestroy) override;
    void CacheSkinToSkinDataSO(SkinDataBaseSO* skinData) override;

    std::vector<engine::Ref<engine::MeshRenderer>> Renderers;
};
