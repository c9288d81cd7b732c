// Moving objects in the hierarchy from scene calls: detach, reparent by pairs, parent onto what a ray hits,
// and spawn a template.
#pragma once

#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

// Detaches a transform to the scene root, keeping its world placement.
class UnparentEffect : public engine::Component {
public:
    static void Describe(engine::Type<UnparentEffect>& type);

    // Detaches its own transform when none is set.
    void Execute();

    engine::Ref<engine::Transform> TransformToUnparent;

private:
    void AuthoringReset() override;
};

// Makes one transform a child of another, keeping its world placement.
class ParentEffect : public engine::Component {
public:
    static void Describe(engine::Type<ParentEffect>& type);

    void Execute();

    engine::Ref<engine::Transform> ParentToBe;
    engine::Ref<engine::Transform> ChildToBe;
};

class ChangeHierarchy : public engine::Component {
public:
    static void Describe(engine::Type<ChangeHierarchy>& type);

    struct TransformPair {
        static void Describe(engine::Type<TransformPair>& type);
        engine::Ref<engine::Transform> Parent;
        engine::Ref<engine::Transform> Child;
    };

    // Reparents each pair's child, in list order, keeping its world placement.
    void Execute();

    std::vector<TransformPair> TransformPairList;
};

// Parents a transform onto whatever a ray from another one hits first.
class CastAndParentEffect : public engine::Component {
public:
    static void Describe(engine::Type<CastAndParentEffect>& type);

    // A miss changes nothing.
    void Cast();

    engine::LayerMask Mask;
    float Distance = 10.0f;
    engine::Ref<engine::Transform> TransformToParent;
    engine::Ref<engine::Transform> TransformToCast;
    bool CastOnEnable = false;
    engine::Vector3 CastDirection{0.0f, -1.0f, 0.0f};

private:
    void Enabled() override;
    void AuthoringReset() override;
};

class InstantiateTrigger : public engine::Component {
public:
    static void Describe(engine::Type<InstantiateTrigger>& type);

    // At its own position, unrotated, at the scene root.
    void Execute();
    // At the reference's placement, under OptionalParentTransform when set.
    void Execute(engine::Ref<engine::Transform> referenceTransform);

    engine::Ref<engine::GameObject> Prefab;
    engine::Ref<engine::Transform> OptionalParentTransform;
};
