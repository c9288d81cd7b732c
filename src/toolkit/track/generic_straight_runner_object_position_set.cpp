/*
 * Setup files the members found in the scene under their world z and subscribes to their
 * activation. A member's Activate then arrives here with the member itself, and the rest of its
 * row gets OnDeactivate. Both steps share one map, so an activation after Unsetup finds no row and
 * ends there.
 */
#include "toolkit/track/generic_straight_runner_object_position_set.h"

#include <algorithm>

#include "engine/world/world.h"

using Member = GenericStraightRunnerObjectPositionSetController;

DESCRIBE(GenericStraightRunnerObjectPositionSetController, engine::Component) {
    FIELDS(_transform, OnDeactivate);
    OPERATIONS(Activate, Deactivate);
}

DESCRIBE(GenericStraightRunnerObjectPositionSetMainController, GameplayBehaviourBase) {}

void GenericStraightRunnerObjectPositionSetMainController::Setup() {
    _dict.clear();
    for (Member* member : engine::FindAll<Member>()) {
        _dict[member->Z()].emplace_back(member);
        member->OnActivate.AddListener(
            this, &GenericStraightRunnerObjectPositionSetMainController::OnMemberActivated);
    }
}

void GenericStraightRunnerObjectPositionSetMainController::Unsetup(bool /*isQuittingGameplay*/) {
    _dict.clear();
}

void GenericStraightRunnerObjectPositionSetMainController::OnMemberActivated(Member* member) {
    const auto row = _dict.find(member->Z());
    if (row == _dict.end()) return;
    const auto& members = row->second;
    // Finding a row is not enough: a member that moved onto another row's z would match a group it
    // does not belong to.
    if (std::none_of(members.begin(), members.end(), [&](const auto& m) { return m.Get() == member; }))
        return;
    for (const auto& other : members) {
        if (other && other.Get() != member) other->OnDeactivate.Invoke();
    }
}
