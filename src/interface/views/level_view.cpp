/*
 * Turns level changes and wins into label texts and strip colours. Started subscribes to both
 * events and also calls the level listener once by hand, so the labels and marks are right before
 * the first change arrives. Both paths end in SetLevelAreaNodesToLevelIndex, which recolours the
 * whole strip; after a win the current mark is filled as well.
 */
#include "interface/views/level_view.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/utilities/scene_singleton.h"
#include "interface/views/view_text.h"

DESCRIBE(LevelAreaNode, engine::Component) {
    FIELDS(BGImage, FillImage, BGSelectedColor, BGDeselectedColor, FillActiveColor, FillInactiveColor);
    OPERATIONS(SetBGSelected, SetFillActive);
}

DESCRIBE(LevelView, engine::Component) {
    FIELDS(LevelText, LevelText_RichText, LevelPrefixText, LevelPrefixText_RichText, PrefixTextLevelKey,
           PrefixTextBonusLevelKey, LevelAreaNodeList);
    OPERATIONS(OnLevelNumberChangedListener, OnGameWon);
}

void LevelAreaNode::SetBGSelected(bool value) {
    BGImage->SetColor(value ? BGSelectedColor : BGDeselectedColor);
}

void LevelAreaNode::SetFillActive(bool value) {
    FillImage->SetColor(value ? FillActiveColor : FillInactiveColor);
}

void LevelView::Started() {
    LevelManager& levels = Must(LevelManager::Instance());
    levels.OnCurrentLevelIndexChanged.AddListener(this, &LevelView::OnLevelNumberChangedListener);
    OnLevelNumberChangedListener(levels.CurrentLevelIndex());
    Must(GameplayManager::Instance()).OnGameWon.AddListener(this, &LevelView::OnGameWon);
}

void LevelView::OnLevelNumberChangedListener(int level) {
    const LevelManager& levels = Must(LevelManager::Instance());
    // The kind of level comes from the manager and the number from the argument, so both must
    // describe the same level when this runs.
    if (levels.IsBonusLevel()) {
        WriteLabel(LevelPrefixText, LevelPrefixText_RichText, PrefixTextBonusLevelKey);
        // Counts the bonus levels reached: with BonusLevelMod 5, index 9 gives (9 + 1) / 5 = 2.
        // BonusLevelMod must not be zero.
        WriteLabel(LevelText, LevelText_RichText, std::to_string((level + 1) / levels.BonusLevelMod));
    } else {
        WriteLabel(LevelPrefixText, LevelPrefixText_RichText, PrefixTextLevelKey);
        WriteLabel(LevelText, LevelText_RichText, std::to_string(level + 1));
    }
    SetLevelAreaNodesToLevelIndex(level, false);
}

void LevelView::OnGameWon(int passedLevelIndex) { SetLevelAreaNodesToLevelIndex(passedLevelIndex, true); }

void LevelView::SetLevelAreaNodesToLevelIndex(int level, bool isThisActive) {
    const int n = static_cast<int>(LevelAreaNodeList.size());
    if (n == 0) return;
    // The strip repeats every n levels: with 5 marks, index 7 gives position 2, so marks 0 and 1
    // are filled and mark 2 is selected.
    const int position = level % n;
    for (int i = 0; i < n; ++i) {
        LevelAreaNode& node = *LevelAreaNodeList[static_cast<size_t>(i)];
        node.SetFillActive(i < position || (isThisActive && i == position));
        node.SetBGSelected(i == position);
    }
}
