/*
 * Checks that a ThreadAffinity belongs to one thread, fixed either at construction or by the first
 * check, and that Check ends the process on another.
 */
#include "framework/tasks/ThreadAffinity.h"

#include <gtest/gtest.h>

namespace Quillmark {

namespace {

// Joining first makes it certain that the other thread's answer has been written before it is
// read.
bool IsCurrentElsewhere(const ThreadAffinity& affinity) {
    bool current = true;
    std::thread([&] { current = affinity.IsCurrent(); }).join();
    return current;
}

} // namespace

TEST(ThreadAffinity, BelongsToTheConstructingThreadOrToTheFirstThatChecks) {
    const ThreadAffinity constructed;
    EXPECT_TRUE(constructed.IsCurrent());
    EXPECT_FALSE(IsCurrentElsewhere(constructed));

    const ThreadAffinity firstUse{ThreadAffinity::FirstUse{}};
    // The order matters: this check claims the object for a thread that has since ended.
    EXPECT_TRUE(IsCurrentElsewhere(firstUse));
    EXPECT_FALSE(firstUse.IsCurrent());
}

TEST(ThreadAffinityDeathTest, ACheckOnAnotherThreadStopsTheProcess) {
    const ThreadAffinity affinity;
    EXPECT_DEATH(std::thread([&] { affinity.Check(); }).join(), "outside its own thread");
}

} // namespace Quillmark
