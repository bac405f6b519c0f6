#include "support/smartcard/PcscTest.h"

#include "support/smartcard/PcscService.h"
#include "support/smartcard/VirtualCard.h"

#include <cstdio>

namespace Korvid::Testing {

HangGuard::HangGuard(std::chrono::seconds bound) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + '.' + test->name() : std::string("The program");
    thread_ = std::thread([this, bound, name = std::move(name)] {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, bound, [this] { return done_; }))
            return;
        std::fflush(stdout);
        std::fprintf(stderr, "%s has not ended after %lld s: it hangs. The program ends here.\n", name.c_str(),
                     static_cast<long long>(bound.count()));
        std::fflush(stderr);
        // The service that the program started ends with it.
        std::_Exit(1);
    });
}

HangGuard::~HangGuard() {
    {
        const std::scoped_lock lock(mutex_);
        done_ = true;
    }
    ended_.notify_one();
    thread_.join();
}

void PcscTest::SetUp() {
    EnsurePcscService();
    // A card that an earlier test or program left in a reader would be this test's first card event.
    for (const int reader : {VirtualCard::FirstReader, VirtualCard::SecondReader})
        ASSERT_TRUE(WaitForCardState(VirtualCard::ReaderName(reader), false, 10s))
            << "A card is left in " << VirtualCard::ReaderName(reader).toStdString();
}

} // namespace Korvid::Testing
