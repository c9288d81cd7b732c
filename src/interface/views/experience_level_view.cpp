/*
 * Mirrors an experience controller in two level numbers and a slider, through one event for level
 * changes and one for experience changes.
 */
#include "interface/views/experience_level_view.h"

#include <string>

#include "core/progression/experience_level_controller.h"

DESCRIBE(ExperienceLevelView, engine::Component) {
    FIELDS(Controller, TextCurrentLevel, TextNextLevel, Slider);
    OPERATIONS(OnCurrentExperienceChanged);
}

void ExperienceLevelView::Started() {
    Controller->OnCurrentLevelChanged.AddListener(this, &ExperienceLevelView::OnCurrentLevelChanged);
    Controller->OnCurrentExperienceChanged.AddListener(this,
                                                       &ExperienceLevelView::OnCurrentExperienceChanged);
    // The events report only changes, so the starting values are applied once by hand.
    OnCurrentLevelChanged(Controller->CurrentLevelIndex(), Controller->CurrentExperienceFactor());
}

void ExperienceLevelView::OnCurrentLevelChanged(int levelIndex, float experience) {
    // The index counts from 0: index 0 shows 1 as the current level and 2 as the next.
    TextCurrentLevel->SetText(std::to_string(levelIndex + 1));
    TextNextLevel->SetText(std::to_string(levelIndex + 2));
    Slider->SetValue(experience);
}

void ExperienceLevelView::OnCurrentExperienceChanged(float experience) { Slider->SetValue(experience); }
