/*
 * Opens compiled-in resources through QFile as read-only devices. The text reader goes through the
 * stream opener, so an unknown name fails the same way in both.
 */
#include "foundation/streams/EmbeddedResourceUtility.h"

#include "framework/errors/Exception.h"

#include <QFile>
#include <QTextStream>

namespace Korvid::EmbeddedResourceUtility {

std::unique_ptr<QIODevice> GetStream(const QString& resourceName) {
    auto file = std::make_unique<QFile>(resourceName.startsWith(u":/") ? resourceName : u":/"_s + resourceName);
    if (!file->open(QIODevice::ReadOnly))
        throw ArgumentException(u"unknown resource: "_s + resourceName);
    return file;
}

QString ReadEmbeddedResource(const QString& resourceName) {
    // The temporary device lives until the full expression ends, so it outlasts `readAll`.
    return QTextStream(GetStream(resourceName).get()).readAll();
}

} // namespace Korvid::EmbeddedResourceUtility
