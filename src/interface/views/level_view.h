// Shows the level number (or the count of bonus levels reached) with its prefix word, and a strip of level
// marks: the levels done, and the one being played.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One mark of the level strip.
class LevelAreaNode : public engine::Component {
public:
    static void Describe(engine::Type<LevelAreaNode>& type);
    void SetBGSelected(bool value);
    void SetFillActive(bool value);

    engine::Ref<engine::Image> BGImage;
    engine::Ref<engine::Image> FillImage;
    engine::Color BGSelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color BGDeselectedColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color FillActiveColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color FillInactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
};

class LevelView : public engine::Component {
public:
    static void Describe(engine::Type<LevelView>& type);
    void OnLevelNumberChangedListener(int level);
    void OnGameWon(int passedLevelIndex);
    // Marks before level mod n are filled, the one at it selected (and filled when isThisActive).
    void SetLevelAreaNodesToLevelIndex(int level, bool isThisActive);

    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::RichText> LevelText_RichText;
    engine::Ref<engine::Text> LevelPrefixText;
    engine::Ref<engine::RichText> LevelPrefixText_RichText;
    // Written as they stand: scenes put the words themselves here.
    std::string PrefixTextLevelKey = "UI_gameplay_level";
    std::string PrefixTextBonusLevelKey = "UI_gameplay_bonuslevel_title";
    std::vector<engine::Ref<LevelAreaNode>> LevelAreaNodeList;

private:
    void Started() override;
};
