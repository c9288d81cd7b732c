// The count of 3, 2, 1 and "GO!" when a level starts, shown on its own text or as floating texts while the
// game stands still. Its waits run in real time.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class StartCountdownView : public engine::Component {
public:
    using CountdownEvent = engine::SceneEvent<int>;

    static void Describe(engine::Type<StartCountdownView>& type);
    // The stored instance while it lives, else the first in the scene.
    static StartCountdownView* Instance();

    void OnGameStart(int levelIndex);
    // Both end the count at once. When the count still holds time frozen and the game is not paused, time
    // runs again: otherwise the menu or end screen would stand still.
    void OnStop();
    void OnUnsetup(bool isQuitting);
    void SetText(std::string newTextContent);
    bool IsCounting() const { return IsRoutineRunning("CountdownCRT"); }

    engine::Ref<engine::Canvas> CountdownCanvas;
    engine::Ref<engine::Canvas> BlockInputCanvas;
    float StartNumberTime = 0.75f;         // seconds
    float TimePerNumber = 0.5f;            // seconds
    float GoTimeBeforeUnscaleTime = 0.5f;  // seconds
    float GoTimeAfterUnscaleTime = 0.5f;   // seconds
    int StartNumber = 3;
    int MinNumber = 1;
    bool UseCustomTextList = false;
    std::vector<std::string> CustomTextList;  // empty: straight to GoText
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::RichText> Text_RichText;
    std::string GoText = "GO!";
    bool UseFloatingText = false;
    engine::Ref<engine::RectTransform> FloatingTextRoot;
    engine::Ref<engine::GameObject> FloatingTextPrefab;
    engine::SceneEvent<> OnCountdownStart;
    engine::SceneEvent<> OnCountdownEnd;
    CountdownEvent OnTimerChanged;  // a falling counter after each item

private:
    void Started() override;
    engine::Routine CountdownCRT();
    void ShowItem(std::string item);
    static bool IsPaused();

    int _freezes = 0;  // counts that set time scale 0 and have not yet let it run again
};
