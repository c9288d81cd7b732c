// TrajectoryUtility: samples the path of a thrown sphere under gravity, bouncing off tagged colliders.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"

class TrajectoryUtility : public engine::Component {
public:
    static void Describe(engine::Type<TrajectoryUtility>& type);

    // The positions after each of numberOfTimeSteps steps of deltaTime (the start is not among them).
    static std::vector<engine::Vector3> GetTrajectoryPath(const engine::Vector3& startPosition,
                                                          const engine::Vector3& direction,
                                                          float sphereRadius, float speed, float bounceFactor,
                                                          float deltaTime, int numberOfTimeSteps,
                                                          const std::string& objectToBounceOfTag,
                                                          int layerMask);
};
