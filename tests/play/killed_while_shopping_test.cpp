// A game killed at any moment while it earns and buys upgrades leaves a save that loads whole and never
// holds a payment without the level it paid for, nor a level without its payment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "core/progression/currency_controller.h"
#include "core/progression/upgrade_controller.h"
#include "engine/log/log.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"
#include "source_dir.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 1000;  // more than the rounds can buy, so buying goes on to the end
constexpr const char* kUpgrades[] = {"Speed", "Magnet"};

// The price of level i of either upgrade.
int PriceOf(int level) { return level; }

// A content folder with the project's content, two upgrades and a scene that sells them.
fs::path MakeShopContent() {
    std::string pattern = (fs::temp_directory_path() / "qel-shop-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    const fs::path root = pattern;
    for (const auto& entry : fs::directory_iterator(fs::path(QEL_SOURCE_DIR) / "content"))
        fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::create_directory(root / "tests");
    for (const char* id : kUpgrades) {
        std::string levels;
        for (int i = 0; i < kLevels; ++i)
            levels += fmt::format("{}{{Price: {}, Factor: {}}}", i ? ", " : "", PriceOf(i), i);
        std::ofstream(root / "tests" / fmt::format("{}.yaml", id))
            << fmt::format("type: UpgradeDataSOFloat\nID: {}\nDataList: [{}]\n", id, levels);
    }
    std::ofstream(root / "tests" / "upgrades.yaml")
        << "type: UpgradeDataManager\nUpgradeDataList: [tests/Speed.yaml, tests/Magnet.yaml]\n";
    std::ofstream(root / "tests" / "shop.yaml") << R"(objects:
  - {name: Currency, components: [CurrencyController]}
  - {name: Upgrades, components: [{UpgradeController: {Data: tests/upgrades.yaml}}]}
)";
    return root;
}

// The child: earns a few coins every frame (keeping its own count of all it earned in the same save) and
// tries to buy a level of a random upgrade every other frame, until it is killed. Says on `ready` when the
// shop is open.
[[noreturn]] void EarnAndBuyForever(const fs::path& content, const fs::path& save, unsigned seed, int ready) {
    engine::Log::SetSink(nullptr);
    engine::Log::SetEcho(false);
    engine::PreferenceStore store;
    store.Open(save);
    engine::World world({.contentRoot = content.string(), .seed = seed});
    world.SetPreferences(&store);
    world.LoadSceneFile("tests/shop.yaml");
    world.Frame(1.0f / 60.0f);
    store.EndFrame();
    CurrencyController* currency = CurrencyController::Instance();
    UpgradeController* upgrades = world.FindFirst<UpgradeController>();
    if (!currency || !upgrades) ::_exit(3);
    if (::write(ready, "!", 1) != 1) ::_exit(4);
    std::mt19937 random(seed);
    for (;;) {
        const int coins = 1 + static_cast<int>(random() % 19);
        currency->SetCurrentCurrency(currency->CurrentCurrency() + coins);
        store.SetInt("Earned", store.GetInt("Earned") + coins);
        if (random() % 2 == 0) upgrades->Purchase(kUpgrades[random() % 2]);
        world.Frame(1.0f / 60.0f);
        store.EndFrame();
        // A tick a frame, so that the kill comes after a number of frames however busy the machine is.
        if (::write(ready, "f", 1) != 1) ::_exit(5);
        if (random() % 4 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

}  // namespace

TEST(KilledWhileShopping, EveryKillLeavesASaveWhosePaymentsMatchTheirGoods) {
    const int rounds = testing_support::EnvironmentInt("QEL_KILL_ROUNDS", 200);
    const fs::path content = MakeShopContent();
    const fs::path save = content / "saves" / "preferences.txt";
    fs::create_directory(save.parent_path());
    std::mt19937 random(77);
    std::uniform_int_distribution<int> framesBeforeKill(1, 20);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int lastEarned = 0;
    int lastLevels = 0;
    int roundsWithPurchases = 0;
    int roundsWithEarnings = 0;
    for (int round = 0; round < rounds; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) EarnAndBuyForever(content, save, static_cast<unsigned>(round + 1), ready[1]);
        ::close(ready[1]);
        char tick = 0;
        const bool shopOpened = ::read(ready[0], &tick, 1) == 1;
        // Some frames, then a moment somewhere inside the next ones: in a frame, a flush or the save's write.
        for (int frames = framesBeforeKill(random); shopOpened && frames > 0; --frames) {
            if (::read(ready[0], &tick, 1) != 1) break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        ::close(ready[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the child ended by itself, status " << status;
        ASSERT_TRUE(shopOpened) << "round " << round << ": the shop never opened";

        testing_support::LogWatch log;
        engine::PreferenceStore store;
        store.Open(save);
        const int earned = store.GetInt("Earned");
        const int balance = store.GetInt(CurrencyController::PPKey_Currency);
        int spent = 0;
        int levels = 0;
        for (const char* id : kUpgrades) {
            const int level = store.GetInt(std::string(UpgradeController::PPKEY_PREFIX) + id);
            ASSERT_GE(level, 0);
            ASSERT_LT(level, kLevels);
            for (int i = 1; i <= level; ++i) spent += PriceOf(i);
            levels += level;
        }
        store.Close();
        ASSERT_TRUE(log.errors.empty()) << "round " << round << ": " << log.errors.front();
        ASSERT_EQ(balance + spent, earned) << "round " << round << ": balance " << balance << ", spent "
                                           << spent << " on " << levels << " levels";
        ASSERT_GE(earned, lastEarned) << "round " << round << ": a kill lost saved frames";
        ASSERT_GE(balance, 0) << "round " << round;
        ASSERT_GE(levels, lastLevels) << "round " << round << ": a kill lost a bought level";
        if (levels > lastLevels) ++roundsWithPurchases;
        lastLevels = levels;
        if (earned > lastEarned) ++roundsWithEarnings;
        lastEarned = earned;
    }
    std::printf("%d rounds: %d coins earned in %d, %d levels bought in %d\n", rounds, lastEarned,
                roundsWithEarnings, lastLevels, roundsWithPurchases);
    EXPECT_GT(lastEarned, 0) << "no kill ever came after a saved frame";
    // The saves are written on the store's own thread, which a busy machine slows: this only shows that the
    // kills did land among purchases.
    EXPECT_GT(roundsWithPurchases, rounds / 4) << "too few rounds bought anything before the kill";
    for (const auto& entry : fs::directory_iterator(save.parent_path()))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    fs::remove_all(content);
}
