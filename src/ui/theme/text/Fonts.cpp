/*
 * Registers the fonts embedded as resources with Qt, then sets up fallback families and the
 * default font.
 */
#include "ui/theme/text/Fonts.h"

#include "framework/support/Prelude.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace Korvid {

void Fonts::Install() {
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    static bool installed = false;
    // The flag is set before loading, so a font that failed is not tried again.
    if (std::exchange(installed, true))
        return;

    for (const QFileInfo& file : QDir(":/Korvid/fonts").entryInfoList()) {
        const QResource resource(file.filePath());
        // Wraps the resource's memory without copying; data() returns a compressed resource still
        // compressed, so the fonts must be stored uncompressed.
        const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
        if (QFontDatabase::addApplicationFontFromData(bytes) < 0)
            qWarning("The font '%s' could not be loaded.", qUtf8Printable(file.fileName()));
    }
    // Substitutes are asked for a missing character before any font of the system is.
    for (const QLatin1StringView family : {Light, Medium, Bold})
        QFont::insertSubstitutions(family, {u"Tambrel Symbols"_s, AwesomeSolid});
    QGuiApplication::setFont(QFont(Medium));
}

} // namespace Korvid
