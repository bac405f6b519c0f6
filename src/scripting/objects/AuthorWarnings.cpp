#include "scripting/objects/AuthorWarnings.h"

#include "foundation/logging/Log.h"

#include <QMutex>
#include <QSet>

namespace Korvid {

void WarnAuthorOnce(const QString& message) {
    static QMutex mutex;
    static QSet<QString> told;
    {
        const QMutexLocker lock(&mutex);
        // Bounded, for a script that makes up a new id at each run.
        if (told.size() >= 1'000 || told.contains(message))
            return;
        told.insert(message);
    }
    Log::LogWarn(LogText(message));
}

} // namespace Korvid
