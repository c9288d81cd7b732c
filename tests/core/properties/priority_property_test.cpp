// Priority properties: the highest request decides, removals always report, subscriptions are held once.
#include <gtest/gtest.h>

#include "core/properties/priority_property.h"
#include "support/test_world.h"

namespace {
// Adds and removes boolean requests at different priorities and checks which one decides. The
// watcher keeps each value it hears, so the tests can tell a silent change from a reported one.
struct Watcher {
    void Heard(bool value) { values.push_back(value); }
    std::vector<bool> values;
};
}  // namespace

TEST(PriorityProperty, TheHighestRequestDecides) {
    TestWorld world;
    PriorityPropertyBool flag;
    Watcher watcher;
    EXPECT_TRUE(flag.Subscribe(&watcher, &Watcher::Heard));
    EXPECT_FALSE(flag.Subscribe(&watcher, &Watcher::Heard));
    EXPECT_TRUE(flag.AddValue(5, true));
    EXPECT_TRUE(flag.AddValue(3, false));
    // A priority can be held once: the second request at 5 is refused and the first value stays.
    EXPECT_FALSE(flag.AddValue(5, false));
    EXPECT_TRUE(flag.GetCurrentValue());
    EXPECT_EQ(flag.GetPriorities(), (std::vector<int>{3, 5}));
    EXPECT_EQ(flag.GetValues(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(flag.RemoveValue(3));  // not the deciding one, and still reported
    EXPECT_FALSE(flag.RemoveValue(3));
    EXPECT_TRUE(flag.RemoveValue(5));
    // Adding 5 reports true, adding the lower 3 is silent, removing 3 reports the unchanged true,
    // and removing 5 falls back to false.
    EXPECT_EQ(watcher.values, (std::vector<bool>{true, true, false}));
    flag.SetDefault(true);
    flag.AddValue(1, false);
    flag.ClearValues();
    EXPECT_TRUE(flag.GetCurrentValue()) << "the default, without an event";
    EXPECT_EQ(watcher.values.size(), 4u);
    EXPECT_TRUE(flag.Unsubscribe(&watcher, &Watcher::Heard));
    EXPECT_FALSE(flag.Unsubscribe(&watcher, &Watcher::Heard));
    flag.AddValue(2, true);
    EXPECT_EQ(watcher.values.size(), 4u);
}
