#include "ui/dialogs/bankcard/BankCardReaderProvider.h"

#include "foundation/logging/Log.h"
#include "framework/components/ComponentContainer.h"
#include "framework/tasks/Executor.h"
#include "scripting/modules/ScriptModule.h"
#include "ui/dialogs/bankcard/BankCardReaderPage.h"

namespace Korvid {

std::vector<ScriptModule> BankCardReaderProvider::ProvidedInterfaces() {
    return {{.Name = u"payment"_s,
             .Methods = {
                 {"ReadCardInfoAsync", this, &BankCardReaderProvider::ReadCardInfoAsync, Executor::Ui()},
             }}};
}

Task<std::optional<CardInfo>> BankCardReaderProvider::ReadCardInfoAsync() {
    thread_.Check();
    const auto self = shared_from_this();
    // One dialog at a time: a second one would share the readers and be pushed over the first.
    const AsyncLockGuard guard = co_await dialogMutex_.LockAsync();
    std::optional<CardInfo> result;
    std::exception_ptr failure;
    try {
        result = co_await ShowAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        Log::LogFatalException(failure, u"The bank-card dialog failed."_s);
    co_return result;
}

Task<std::optional<CardInfo>> BankCardReaderProvider::ShowAsync() {
    // The container, and with it the page, view-model and readers, goes once the dialog is over.
    ComponentContainer container(repository_);
    const auto page = container.ResolveInstance<BankCardReaderPage>();
    const auto viewModel = container.ResolveInstance<BankCardReaderViewModel>();
    page->Bind(viewModel);
    viewModel->SetView(page);
    co_await page->ShowDialogAsync();
    const std::optional<CardInfo> result = viewModel->Result();
    Log::LogInfo(result ? "The bank-card dialog ended with a card." : "The bank-card dialog ended without a card.");
    co_return result;
}

} // namespace Korvid
