// Shows the experience level: this level's and the next one's number, and the share of the level reached.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class ExperienceLevelController;

class ExperienceLevelView : public engine::Component {
public:
    static void Describe(engine::Type<ExperienceLevelView>& type);
    void OnCurrentLevelChanged(int levelIndex, float experience);
    void OnCurrentExperienceChanged(float experience);

    engine::Ref<ExperienceLevelController> Controller;
    engine::Ref<engine::RichText> TextCurrentLevel;
    engine::Ref<engine::RichText> TextNextLevel;
    engine::Ref<engine::Slider> Slider;

private:
    void Started() override;
};
