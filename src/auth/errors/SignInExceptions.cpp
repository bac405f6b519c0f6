/*
 * Builds two sign-in errors, each with a technical message and a separate text for the user.
 */
#include "auth/errors/SignInExceptions.h"

#include "foundation/texts/Texts.h"

namespace Korvid {

CorruptDataException::CorruptDataException(QString message)
    : LoginIssueException(std::move(message), Texts::General("LoginFailedCorruptUserdata")) {}

EnvironmentNotFoundException::EnvironmentNotFoundException(const QString& environmentId, const QString& scope)
    : Exception(Format("Environment {} with scope {} was not found.", environmentId, scope)) {
    // An empty or "default" scope is left out for the user: "E1" alone, but "E1, test" for "test".
    const bool namesScope = !scope.isEmpty() && scope != u"default";
    userMessage_ = Texts::General("EnvironmentNotFound", namesScope ? environmentId + u", "_s + scope : environmentId);
}

} // namespace Korvid
