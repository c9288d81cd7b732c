// How Vantic reports its run to the level's progress display; both calls do nothing without one in the scene.
#pragma once

namespace VanticProgressDisplay {

void SetProgress(float value);
// Enables or disables the canvas found among the progress controller's children, inactive ones included.
void Show(bool visible);

}  // namespace VanticProgressDisplay
