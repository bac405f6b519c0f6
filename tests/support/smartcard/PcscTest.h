#pragma once

#include "framework/support/Prelude.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Korvid::Testing {

/// Ends the program with a message when the test that made it has not ended within `bound`, its fixture included:
/// a wait on another process or thread that never returns would otherwise only show as the runner's time-out, with
/// no word of the test.
class HangGuard {
public:
    explicit HangGuard(std::chrono::seconds bound);
    ~HangGuard();

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

/// A test over the PC/SC service and vpcd's two virtual readers, which it finds running and empty.
class PcscTest : public testing::Test {
protected:
    void SetUp() override;

private:
    // The first member, so that it also watches the derived fixture's members end.
    HangGuard guard_{60s};
};

} // namespace Korvid::Testing
