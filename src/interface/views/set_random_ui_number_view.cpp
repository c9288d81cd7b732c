/*
 * Draws a number from the current world's random generator on each Setup.
 */
#include "interface/views/set_random_ui_number_view.h"

#include <string>

#include "engine/math/random.h"
#include "engine/world/world.h"

DESCRIBE(SetRandomUINumberView, GameplayBehaviourBase) { FIELDS(NumberText, NumberRange); }

void SetRandomUINumberView::Setup() {
    NumberText->SetText(
        std::to_string(engine::World::Current().GetRandom().Range(NumberRange.x, NumberRange.y)));
}

// Nothing to undo: the number stays until the next Setup replaces it.
void SetRandomUINumberView::Unsetup(bool) {}
