/*
 * Gathers the objections to a logout as tasks, whether a listener has its text ready or still has
 * to find it, and awaits them one after another in the order they were added.
 */
#include "auth/facades/LogoutRequestedArgs.h"

#include "foundation/logging/Log.h"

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
    // A copy, so that an objection added while the loop is suspended at an await cannot change the
    // list being iterated.
    const QList<Task<std::optional<QString>>> pending = messages_;
    QStringList texts;
    for (const auto& message : pending) {
        std::optional<QString> text;
        try {
            text = co_await message;
        } catch (...) {
            // A check that could not end cannot clear the logout: its failure objects, and the user decides.
            Log::LogErrorException(std::current_exception(), u"An objection to the logout failed."_s);
            text = MessageOf(std::current_exception());
        }
        if (text)
            texts.append(*text);
    }
    co_return texts;
}

} // namespace Korvid
