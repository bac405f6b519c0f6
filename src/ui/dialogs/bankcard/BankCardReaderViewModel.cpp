#include "ui/dialogs/bankcard/BankCardReaderViewModel.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Timers.h"
#include "navigation/IViewServices.h"

namespace Korvid {

BankCardReaderViewModel::BankCardReaderViewModel(std::shared_ptr<IViewServices> viewServices,
                                                 std::shared_ptr<EcCardReader> ecCardReader)
    : viewServices_(std::move(viewServices)), ecCardReader_(std::move(ecCardReader)) {}

BankCardReaderViewModel::~BankCardReaderViewModel() = default;

void BankCardReaderViewModel::ShowStatus(Korvid::BankCardReaderStatus status) {
    static constexpr const char* Names[] = {"Ready", "Success", "Error"};
    SetBankCardReaderStatus(status);
    Log::LogInfo("The bank-card dialog shows {}.", Names[int(status)]);
}

void BankCardReaderViewModel::ConnectToEvents() {
    subscriptions_.clear();
    // The readers raise their events on a thread of their own; every decision is taken on the UI thread.
    const std::weak_ptr<BankCardReaderViewModel> weak = Shared(this);
    const std::shared_ptr<IViewServices> views = viewServices_;
    subscriptions_.push_back(ecCardReader_->CardInserted.Subscribe([weak, views](uint8_t target) {
        views->BeginRunOnUiThread([weak, target] {
            if (const auto self = weak.lock())
                self->OnCardInserted(target);
        });
    }));
    subscriptions_.push_back(ecCardReader_->CardRemoved.Subscribe([weak, views](uint8_t target) {
        views->BeginRunOnUiThread([weak, target] {
            if (const auto self = weak.lock())
                self->OnCardRemoved(target);
        });
    }));
    subscriptions_.push_back(ecCardReader_->ReadersWatched.Subscribe([weak, views](bool watched) {
        views->BeginRunOnUiThread([weak, watched] {
            if (const auto self = weak.lock())
                self->OnReadersWatched(watched);
        });
    }));
}

Task<> BankCardReaderViewModel::OnAppearingHandlerAsync() {
    const auto self = Shared(this);
    ShowStatus(BankCardReaderStatus::Ready);
    result_.reset();
    ConnectToEvents();
    std::exception_ptr failure;
    try {
        co_await ecCardReader_->StartAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The subscriptions stay: no reader raises anything, and the user closes the dialog.
        ShowStatus(BankCardReaderStatus::Error);
        result_.reset();
        Log::LogErrorException(failure, u"The card readers could not be started."_s);
    }
}

Task<> BankCardReaderViewModel::OnDisappearingHandlerAsync() {
    const auto self = Shared(this);
    subscriptions_.clear();
    std::exception_ptr failure;
    try {
        co_await ecCardReader_->StopAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        Log::LogErrorException(failure, u"The card readers could not be stopped."_s);
}

void BankCardReaderViewModel::OnCardInserted(uint8_t cardReaderTargetId) {
    // Every card that comes while nothing has been read starts a read of its own, also during another one. A card
    // that comes anew into a reader that is being read waits for that read: its commands would take the same
    // connection and mix with the other's.
    if (BankCardReaderStatus() == BankCardReaderStatus::Success || uiWasClosed_)
        return;
    if (const auto running = readsRunning_.find(cardReaderTargetId); running != readsRunning_.end()) {
        running->second.CardCameAgain = true;
        return;
    }
    readsRunning_[cardReaderTargetId] = {};
    Detach(ReadEcCardInfoAsync(cardReaderTargetId));
}

void BankCardReaderViewModel::OnReadEnded(uint8_t cardReaderTargetId) {
    const auto running = readsRunning_.find(cardReaderTargetId);
    const bool cameAgain = running != readsRunning_.end() && running->second.CardCameAgain;
    if (running != readsRunning_.end())
        readsRunning_.erase(running);
    if (cameAgain)
        OnCardInserted(cardReaderTargetId);
}

bool BankCardReaderViewModel::ReadMayShow(uint8_t cardReaderTargetId) const {
    // The first card read is the one the dialog shows and returns: a read that ends after it, also one that began
    // earlier, leaves it.
    if (uiWasClosed_ || BankCardReaderStatus() == BankCardReaderStatus::Success)
        return false;
    const auto running = readsRunning_.find(cardReaderTargetId);
    return running == readsRunning_.end() || !running->second.CardLeft;
}

void BankCardReaderViewModel::OnCardRemoved(uint8_t cardReaderTargetId) {
    if (const auto running = readsRunning_.find(cardReaderTargetId); running != readsRunning_.end())
        running->second = {.CardLeft = true};
    if (!uiWasClosed_ && BankCardReaderStatus() == BankCardReaderStatus::Error)
        ShowStatus(BankCardReaderStatus::Ready);
}

void BankCardReaderViewModel::OnReadersWatched(bool watched) {
    // Readers that are no longer watched take no card: the user learns it as a failed reading, and waits for a card
    // once they are watched again.
    if (uiWasClosed_ || BankCardReaderStatus() == BankCardReaderStatus::Success)
        return;
    if (!watched)
        ShowStatus(BankCardReaderStatus::Error);
    else if (BankCardReaderStatus() == BankCardReaderStatus::Error)
        ShowStatus(BankCardReaderStatus::Ready);
}

Task<> BankCardReaderViewModel::ReadEcCardInfoAsync(uint8_t cardReaderTargetId) {
    const auto self = Shared(this);
    std::exception_ptr failure;
    bool succeeded = false;
    try {
        CardInfo info = co_await ecCardReader_->ReadCardInfoAsync(cardReaderTargetId, {CardIssuerCountry::Germany});
        if (ReadMayShow(cardReaderTargetId)) {
            result_ = std::move(info);
            ShowStatus(BankCardReaderStatus::Success);
            succeeded = true;
        } else {
            Log::LogInfo("A card read in reader {} is left unused: another card was read first, its card left the "
                         "reader, or the dialog is closing.",
                         cardReaderTargetId);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A card that left during its read shows no error: the reader is empty, and the user can only insert one.
        if (ReadMayShow(cardReaderTargetId))
            ShowStatus(BankCardReaderStatus::Error);
        Log::LogErrorException(failure, u"The bank card could not be read."_s);
    }
    OnReadEnded(cardReaderTargetId);
    if (!succeeded)
        co_return;
    co_await Delay(closeOnSuccessTime_);
    CloseDialogueOnlyOnce();
}

std::function<Task<bool>()> BankCardReaderViewModel::ActionBeforeClose() {
    const std::weak_ptr<BankCardReaderViewModel> weak = Shared(this);
    return [weak]() -> Task<bool> {
        const auto self = weak.lock();
        return TaskFromResult(self && self->HeaderBeforeClose());
    };
}

bool BankCardReaderViewModel::HeaderBeforeClose() {
    if (uiWasClosed_)
        return false;
    uiWasClosed_ = true;
    result_.reset();
    return true;
}

Task<> BankCardReaderViewModel::CloseAsync() {
    CloseDialogueOnlyOnce();
    return {};
}

void BankCardReaderViewModel::CloseDialogueOnlyOnce() {
    if (uiWasClosed_)
        return;
    uiWasClosed_ = true;
    if (const auto view = view_.lock())
        Detach(view->CloseDialogAsync());
}

} // namespace Korvid
