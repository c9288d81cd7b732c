// Haptics, the locale, the application's version and focus, as the game sees them.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/haptics.h"
#include "engine/device/locale.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/world/application_state.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Keeps the whole sequence of pause calls rather than the latest state, so a test can check their
// order and catch a repeated one.
class PauseListener : public Component {
public:
    static void Describe(Type<PauseListener>& type);
    // One entry per call, in order of arrival: true for a pause, false for a resume.
    std::vector<bool> heard;

private:
    void ApplicationPaused(bool paused) override { heard.push_back(paused); }
};

DESCRIBE(PauseListener, Component) {}

}  // namespace

TEST(Haptics, RecordsEachCallAndDesktopLogsThem) {
    TestWorld world;
    auto recording = std::make_unique<RecordingHaptics>();
    // Taken before the move below, which leaves the unique_ptr empty. The object itself stays at
    // the same address, so the reference still reaches it once the haptics own it.
    RecordingHaptics& recorder = *recording;
    Haptics::SetCurrent(std::move(recording));
    const int64_t timings[] = {0, 40, 60, 80};
    const int amplitudes[] = {0, 255, 0, 128};
    Haptics::Current().Impact(HapticKind::Heavy);
    Haptics::Current().Pattern(timings, amplitudes, -1, HapticKind::Light);
    Haptics::Current().Continuous(0.5f, 0.25f, 1.5f, HapticKind::Soft);
    Haptics::Current().Stop();
    // An assertion that stops the test, because the lines below index the list and would read past
    // its end if a call were not recorded.
    ASSERT_EQ(recorder.Calls().size(), 4u);
    EXPECT_EQ(recorder.Calls()[0].what, "impact");
    EXPECT_EQ(recorder.Calls()[0].kind, HapticKind::Heavy);
    EXPECT_EQ(recorder.Calls()[1].timings, std::vector<int64_t>(std::begin(timings), std::end(timings)));
    EXPECT_EQ(recorder.Calls()[1].amplitudes, std::vector<int>(std::begin(amplitudes), std::end(amplitudes)));
    EXPECT_EQ(recorder.Calls()[1].repeat, -1);
    EXPECT_EQ(recorder.Calls()[1].kind, HapticKind::Light);
    EXPECT_EQ(recorder.Calls()[2].seconds, 1.5f);
    EXPECT_EQ(recorder.Calls()[3].what, "stop");

    // A fresh world starts with the desktop form, which logs; a bad pattern plays the fallback.
    TestWorld desktop;
    Haptics::Current().Impact(HapticKind::Success);
    EXPECT_TRUE(desktop.Logged("haptics: impact Success"));
    // The repeat is an index into the timings, so 1 is valid for four of them and the pattern
    // itself is logged, not its fallback.
    Haptics::Current().Pattern(timings, amplitudes, 1, HapticKind::Medium);
    EXPECT_TRUE(desktop.Logged("repeat 1"));
    // Announced before the call that raises it.
    desktop.ExpectError("4 timings but 2 amplitudes");
    // The span covers only the first two amplitudes, which sets 2 against 4 timings. The kind
    // given with the pattern is what the fallback plays, hence an impact of Rigid in the log.
    Haptics::Current().Pattern(timings, std::span(amplitudes, 2), -1, HapticKind::Rigid);
    EXPECT_TRUE(desktop.Logged("haptics: impact Rigid"));
}

TEST(Haptics, RefusesPatternsItCannotPlay) {
    const int64_t negative[] = {10, -5};
    const int64_t fine[] = {0, 50};
    const int loud[] = {0, 300};
    // An empty problem marks a pattern that must be accepted; otherwise it is a fragment the
    // message must contain. Amplitudes may be left out altogether. For the two timings in "fine",
    // -1 plays once and 0 loops, while 2 is one past the last index and -2 lies below the only
    // negative value accepted.
    const struct {
        const char* name;
        std::span<const int64_t> timings;
        std::span<const int> amplitudes;
        int repeat;
        const char* problem;
    } cases[] = {
        {"plays once", fine, {}, -1, ""},
        {"loops from the start", fine, {}, 0, ""},
        {"no timings", {}, {}, -1, "no timings"},
        {"negative time", negative, {}, -1, "negative time"},
        {"amplitude too high", fine, loud, -1, "outside 0..255"},
        {"repeat past the end", fine, {}, 2, "repeats from 2"},
        {"repeat below -1", fine, {}, -2, "repeats from -2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = Haptics::PatternProblem(c.timings, c.amplitudes, c.repeat);
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

TEST(Locale, NormalisesAndNamesTheLanguage) {
    // The normal form is a lower-case language with an upper-case region: encoding, modifier and
    // script are dropped, so "zh_Hant_TW" becomes "zh_TW". An unknown but well-formed name such as
    // "xx_YY" keeps its text and only its language is Unknown, whereas "C", "POSIX" and text that
    // is no locale come out empty.
    const struct {
        const char* raw;
        const char* normal;
        SystemLanguage language;
    } cases[] = {
        {"pt_BR.UTF-8", "pt_BR", SystemLanguage::Portuguese},
        {"pt-br", "pt_BR", SystemLanguage::Portuguese},
        {"de_DE@euro", "de_DE", SystemLanguage::German},
        {"en", "en", SystemLanguage::English},
        {"zh_Hant_TW", "zh_TW", SystemLanguage::Chinese},
        {"nb_NO", "nb_NO", SystemLanguage::Norwegian},
        {"C.UTF-8", "", SystemLanguage::Unknown},
        {"POSIX", "", SystemLanguage::Unknown},
        {"", "", SystemLanguage::Unknown},
        {"xx_YY", "xx_YY", SystemLanguage::Unknown},
        {"../../etc", "", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(NormalizeLocale(c.raw), c.normal);
        // Given the raw text, not the normal form, so LanguageOf has to cope with suffixes and
        // hyphens itself.
        EXPECT_EQ(LanguageOf(c.raw), c.language);
    }
    EXPECT_EQ(LanguageCode("pt_BR"), "pt");

    TestWorld world;
    // The override passes through the same normalisation: the encoding is gone when it is read
    // back.
    SetLocaleOverride("fr_CA.UTF-8");
    EXPECT_EQ(CurrentLocale(), "fr_CA");
    EXPECT_EQ(CurrentLanguage(), SystemLanguage::French);
    // Another world has its own.
    TestWorld other;
    EXPECT_NE(CurrentLocale(), "fr_CA");
}

TEST(Application, ReadsItsVersionFromTheGamesBuildFile) {
    // The game's name is also the folder in which its build.yaml is looked up, so it must match
    // the path written below.
    TestWorld world(WorldOptions{.game = "sample"});
    world.WriteFile("sample/build.yaml", "name: Sample\nversion: 1.4.2\nscenes: []\n");
    EXPECT_EQ(ApplicationVersion(world.World()), "1.4.2");
    // Replaces the file in the same world, so the second call passes only if the version is read
    // again instead of being remembered from the first.
    world.WriteFile("sample/build.yaml", "name: Sample\n");
    world.ExpectError("has no version");
    EXPECT_EQ(ApplicationVersion(world.World()), "");
}

TEST(Application, LosingFocusPausesAndSavesAtOnce) {
    TestWorld world;
    // The process id keeps test runs going on side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("focus-{}", ::getpid());
    std::filesystem::create_directories(folder);
    PreferenceStore store;
    store.Open(folder / "preferences.txt");
    // The world is handed a plain pointer and the store is a local declared after it, hence
    // destroyed first; the pointer is therefore cleared at the end of the test.
    world->SetPreferences(&store);
    auto& listener = world.Spawn<PauseListener>("Listener");
    store.SetInt("coins", 12);

    // No frame runs between this call and the checks, so both the pause and the save must come
    // from the call itself.
    ApplicationFocusChanged(world.World(), false);
    // Lets the pending write finish before the count is read.
    store.WaitIdle();
    // Exactly one: setting the coins and losing focus together cost a single write.
    EXPECT_EQ(store.WriteCount(), 1);
    ApplicationFocusChanged(world.World(), true);
    // The values are the reverse of the focus argument: losing focus is heard as true, regaining
    // it as false.
    EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));

    // A held finger is cancelled, not left down for the return.
    world->GetInput().FingerDown({10, 10});
    // Turns the queued finger into a touch, so there is one to cancel when focus goes.
    world.Frame();
    ApplicationFocusChanged(world.World(), false);
    world.Frame();
    // The cancelled touch is still reported for one frame, so a reader can see how it ended; by
    // the frame after the return it is gone.
    ASSERT_EQ(world->GetInput().TouchCount(), 1);
    EXPECT_EQ(world->GetInput().GetTouch(0).phase, TouchPhase::Canceled);
    ApplicationFocusChanged(world.World(), true);
    world.Frame();
    EXPECT_EQ(world->GetInput().TouchCount(), 0);

    // A second store on the same path shows that the value reached the disk and not only the first
    // store's memory.
    PreferenceStore reread;
    reread.Open(folder / "preferences.txt");
    EXPECT_EQ(reread.GetInt("coins"), 12);
    world->SetPreferences(nullptr);
    store.Close();
    reread.Close();
    std::filesystem::remove_all(folder);
}
