#include "scripting/objects/AuthorWarnings.h"

#include "foundation/logging/Log.h"

#include <QMutex>
#include <QSet>

namespace Korvid {

namespace {

QMutex mutex;
QSet<QString> told;

} // namespace

void WarnAuthorOnce(const QString& message) {
    {
        const QMutexLocker lock(&mutex);
        if (told.contains(message))
            return;
        // Bounded, for a script that makes up a new id at each run; a full memory starts afresh, so that a mistake
        // after the thousandth is still told.
        if (told.size() >= 1'000)
            told.clear();
        told.insert(message);
    }
    Log::LogWarn(LogText(message));
}

void ForgetAuthorWarnings() {
    const QMutexLocker lock(&mutex);
    told.clear();
}

} // namespace Korvid
