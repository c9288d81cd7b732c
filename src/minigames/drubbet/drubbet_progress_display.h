// How Drubbet reports its flight to the level's progress display; both calls do nothing without one.
#pragma once

namespace DrubbetProgressDisplay {

void SetProgress(float value);
// Activates or deactivates the object of the first canvas on the progress controller's object or below it,
// inactive ones included.
void SetBarActive(bool active);

}  // namespace DrubbetProgressDisplay
