// Every component that content can name lives through its whole lifecycle with its defaults alone: added,
// ticked, switched off and on, deactivated and destroyed. Errors for missing references are fine; a crash,
// an escaped exception or a hang is not. Each type runs in a child process, so one fault names its type.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

void LiveThrough(const TypeInfo& type) {
    TestWorld world;
    world.AllowErrors();
    GameObject& object = world.Create(type.Name());
    Component& component = object.AddComponent(type);
    world.RunFrames(3);
    component.SetIsEnabled(false);
    world.Frame();
    component.SetIsEnabled(true);
    world.Frame();
    object.SetActive(false);
    world.Frame();
    object.SetActive(true);
    world.RunFrames(2);
    world->Destroy(&object);
    world.Frame();
}

// Empty when the child ended well, else what went wrong.
std::string RunInChild(const TypeInfo& type, std::chrono::seconds limit) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            LiveThrough(type);
        } catch (const std::exception& failure) {
            fprintf(stderr, "%s: %s\n", type.Name().c_str(), failure.what());
            _exit(3);
        }
        _exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return "hangs";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (WIFSIGNALED(status)) return std::string("dies of ") + strsignal(WTERMSIG(status));
    if (WEXITSTATUS(status) == 3) return "lets an exception escape";
    if (WEXITSTATUS(status) != 0) return "exits with " + std::to_string(WEXITSTATUS(status));
    return {};
}

}  // namespace

// QEL_COMPONENT=Name runs that one type in this process, for a debugger.
TEST(EveryComponent, LivesThroughItsLifecycleWithItsDefaults) {
    if (const char* only = std::getenv("QEL_COMPONENT")) {
        const TypeInfo* type = TypeRegistry::Find(only);
        ASSERT_NE(type, nullptr) << only;
        LiveThrough(*type);
        return;
    }
    std::vector<std::string> faults;
    int tried = 0;
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (type->GetKind() != TypeInfo::Kind::Component || type->IsAbstract()) continue;
        ++tried;
        const std::string fault = RunInChild(*type, std::chrono::seconds(20));
        if (!fault.empty()) faults.push_back(type->Name() + " " + fault);
    }
    EXPECT_GT(tried, 100);
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << tried << " components fail:" << list;
}
