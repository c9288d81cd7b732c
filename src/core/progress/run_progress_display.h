// How a runner reports its run to the level's progress display; every call does nothing without one in the
// scene.
#pragma once

namespace RunProgressDisplay {

void SetProgress(float value);
// The share of the way from the start (z = 0) to `finishZ` that `z` has come, clamped to 0..1; a finish
// line at the start has no span to report and gives 0.
void SetProgressAlong(float z, float finishZ);
// Enables or disables the canvas found among the progress controller's children, inactive ones included.
void Show(bool visible);
// Activates or deactivates the object of that canvas instead.
void SetBarActive(bool active);

}  // namespace RunProgressDisplay
