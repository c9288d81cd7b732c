/*
 * Shows and hides a view by switching its canvas component alone; the game object's own active
 * state is untouched. Canvas must be set first.
 */
#include "interface/views/view_base.h"

#include "engine/object/game_object.h"

DESCRIBE(ViewBase, engine::Component) {}

DESCRIBE(UIViewBase, ViewBase) {
    FIELDS(Canvas);
    OPERATIONS(Show, Hide, Reset);
}

void UIViewBase::Show() { Canvas->SetIsEnabled(true); }

void UIViewBase::Hide() { Canvas->SetIsEnabled(false); }

void UIViewBase::Reset() { Canvas = GetComponentInChildren<engine::Canvas>(true); }
