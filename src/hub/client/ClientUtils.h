#pragma once

#include "framework/tasks/Task.h"
#include "hub/client/Configuration.h"
#include "hub/client/Multimap.h"
#include "hub/models/SendModificationsRequestBody.h"

namespace Korvid {
class ISettingsStorageProvider;
}

/// The pieces that calls to the hub server are put together from. Any thread.
namespace Korvid::ClientUtils {

/// What follows the last slash or backslash.
QString SanitizeFilename(const QString& name);
/// The text of a query or header value, not escaped. A list is joined by commas.
QString ParameterToString(const Value& value, const Configuration& configuration = GlobalConfiguration::Instance());
/// Percent-encodes all but the unreserved characters. Throws ArgumentException for a null text.
QString UrlEncode(const QString& text);

bool IsJsonMime(const QString& type);
/// These two prefer JSON, and give a null text for no types.
QString SelectHeaderContentType(const QStringList& types);
QString SelectHeaderAccept(const QStringList& types);

/// Adds the keys that name the user's data set on the hub server, leaving out the null ones.
void AddUserSpecificKeys(Multimap& query, const QString& userInfoHash, const QString& scope,
                         const QString& environment);

/// Completes the body with the version of the installed package, which `settings` knows.
Task<SendModificationsRequestBody> GetModificationsRequestBodyAsync(QList<ModificationBlock> blocks,
                                                                    QString clientVersion,
                                                                    std::shared_ptr<ISettingsStorageProvider> settings);
/// The same as indented text for the log; none without blocks.
Task<std::optional<QString>> GetModificationsRequestBodyAsJsonAsync(QList<ModificationBlock> blocks,
                                                                    QString clientVersion,
                                                                    std::shared_ptr<ISettingsStorageProvider> settings);

} // namespace Korvid::ClientUtils
