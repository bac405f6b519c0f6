#include "auth/facades/LogoutRequestedArgs.h"

namespace Korvid {

void LogoutRequestedArgs::RequestCancel(QString message) {
    thread_.Check();
    messages_.append(TaskFromResult(std::optional<QString>(std::move(message))));
}

void LogoutRequestedArgs::PossiblyRequestCancel(Task<std::optional<QString>> message) {
    thread_.Check();
    messages_.append(std::move(message));
}

Task<QStringList> LogoutRequestedArgs::GetMessagesAsync() const {
    thread_.Check();
    const QList<Task<std::optional<QString>>> pending = messages_;
    QStringList texts;
    for (const auto& message : pending) {
        if (const std::optional<QString> text = co_await message)
            texts.append(*text);
    }
    co_return texts;
}

} // namespace Korvid
