// Choose-one groups of the pieces that share a track row: taking one turns the others off.
#pragma once

#include <map>
#include <vector>

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/object/transform.h"

// One member of a row's group; its row is its world z.
class GenericStraightRunnerObjectPositionSetController : public engine::Component {
public:
    static void Describe(engine::Type<GenericStraightRunnerObjectPositionSetController>& type);

    void Activate() { OnActivate.Invoke(this); }
    void Deactivate() { OnDeactivate.Invoke(); }
    float Z() const { return _transform->Position().z; }

    SafeEvent<GenericStraightRunnerObjectPositionSetController*> OnActivate;
    engine::SceneEvent<> OnDeactivate;

private:
    engine::Ref<engine::Transform> _transform;
};

// Groups the scene's members by exact world z at Setup; comes after the track builder in the behaviour list.
class GenericStraightRunnerObjectPositionSetMainController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<GenericStraightRunnerObjectPositionSetMainController>& type);

    void Setup() override;
    // Forgets the groups; the members stay subscribed.
    void Unsetup(bool isQuittingGameplay) override;

private:
    // Deactivates the other members of the activated one's row. A member that moved to another z since
    // Setup, or appeared after it, has no group: nothing happens.
    void OnMemberActivated(GenericStraightRunnerObjectPositionSetController* member);

    std::map<float, std::vector<engine::Ref<GenericStraightRunnerObjectPositionSetController>>> _dict;
};
