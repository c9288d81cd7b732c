/*
 * Advances an angle each frame and places the target at the centre plus the two axes weighted by
 * its cosine and sine. Axes of different lengths give an ellipse.
 */
#include "toolkit/placement/circle_movement.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/transform.h"
#include "engine/object/world_time.h"

DESCRIBE(CircleMovement, engine::Component) {
    FIELDS(TargetTransform, CenterPosition, PrimaryAxisVector, SecondaryAxisVector, AngleSpeed,
           _currentAngle);
    OPERATIONS(ExternalComponentReset);
}

// Overwrites CenterPosition, so a value authored there lasts only until the first enabling.
void CircleMovement::Enabled() { CenterPosition = TargetTransform->Position(); }

void CircleMovement::Tick() {
    // Wrapping keeps the angle small and so precise over long runs: 350 plus 20 becomes 10.
    _currentAngle = engine::Repeat(_currentAngle + AngleSpeed * engine::Time::Delta(), 360.0f);
    const float radians = glm::radians(_currentAngle);
    TargetTransform->SetPosition(CenterPosition + PrimaryAxisVector * std::cos(radians) +
                                 SecondaryAxisVector * std::sin(radians));
}
