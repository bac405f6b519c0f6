#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/bankcard/CardInfo.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

namespace Quillmark {
class ComponentRepository;
}

namespace Korvid {

/// The script module `payment/v1`: reads a bank card in a dialog of its own, each time with a page, view-model and
/// readers of their own. Its function runs on the UI thread.
class BankCardReaderProvider final : public ICustomizationInterfaceProvider,
                                     public std::enable_shared_from_this<BankCardReaderProvider> {
public:
    explicit BankCardReaderProvider(ComponentRepository& repository) : repository_(repository) {}

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// Null when the dialog was closed without a card, or when it could not be shown (which is logged). Calls that
    /// overlap wait for the dialog before them.
    Task<std::optional<CardInfo>> ReadCardInfoAsync();

private:
    Task<std::optional<CardInfo>> ShowAsync();

    ComponentRepository& repository_;
    AsyncMutex dialogMutex_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
