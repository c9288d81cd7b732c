// A player of any shipped game that knows only the rig every game shares: its prompts, its pause button
// and the award screen after some wins. Levels end on the flow's own calls, not by playing them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/flow/gameplay_manager.h"
#include "engine/ui/rect_transform.h"
#include "interface/reward/post_gameplay_reward_manager.h"
#include "play/pointer_player.h"
#include "source_dir.h"

namespace testing_support {

// The games that the content folder ships, by folder name.
inline std::vector<std::string> ShippedGames() {
    std::vector<std::string> games;
    for (const auto& entry : std::filesystem::directory_iterator(QEL_SOURCE_DIR "/content")) {
        if (std::filesystem::exists(entry.path() / "build.yaml")) games.push_back(entry.path().filename());
    }
    std::sort(games.begin(), games.end());
    return games;
}

class RigPlayer : public PointerPlayer {
public:
    using PointerPlayer::PointerPlayer;

    // A point given in fractions of the screen from the bottom left.
    engine::Vector2 At(engine::Vector2 fraction) { return Screen() * fraction; }
    void TapPause() { Tap(Canvas(-540 + 110, 960 - 130)); }
    void TapResume() { Tap(Canvas(0, 40)); }

    void Win() { GameplayManager::Instance()->GameWon(); }
    // The first levels may forbid a loss; this one is lost whatever the level.
    void Lose() {
        GameplayManager::Instance()->GameOverPreventConditionList.clear();
        GameplayManager::Instance()->GameOver();
    }

    // A win's award screen, when one comes, is passed by with its own button.
    void PassAwardScreen() {
        Frames(10);
        auto* awards = engine::FindFirst<PostGameplayRewardManager>();
        if (!awards || !awards->RewardChoiceCanvas->IsEnabled()) return;
        const auto corners =
            awards->SkipButton->GetGameObject().GetComponent<engine::RectTransform>()->WorldCorners();
        Tap(engine::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f));
        Frames(10);
    }
};

}  // namespace testing_support
