#pragma once

#include "platform/files/FileSystem.h"
#include "support/core/Await.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace Korvid {

/// A desktop program registered as the handler of the given schemes, which writes down each address it is started
/// with, one a line. GIO reads the folders once, when it first looks for a program, so make it before anything of the
/// process launches one.
class RecordingDesktopHandler {
public:
    explicit RecordingDesktopHandler(const QStringList& schemes) {
        FileSystem::Replace(Script(), R"(printf '%s\n' "$1" >> "$0.out")");
        QDir(folder_.path()).mkpath(u"applications"_s);
        FileSystem::Replace(
            folder_.filePath(u"applications/recorder.desktop"_s),
            ("[Desktop Entry]\nType=Application\nName=Recorder\nExec=sh " + Script() + " %u\n").toUtf8());
        QByteArray defaults = "[Default Applications]\n";
        for (const QString& scheme : schemes)
            defaults += "x-scheme-handler/" + scheme.toUtf8() + "=recorder.desktop\n";
        FileSystem::Replace(folder_.filePath(u"mimeapps.list"_s), defaults);
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
    }

    /// The addresses so far, oldest first.
    QList<QUrl> Addresses() const {
        QFile out(Script() + u".out"_s);
        QList<QUrl> addresses;
        if (!out.open(QIODevice::ReadOnly))
            return addresses;
        for (const QByteArray& line : out.readAll().split('\n')) {
            if (!line.isEmpty())
                addresses.append(QUrl::fromEncoded(line));
        }
        return addresses;
    }
    /// Until the program has been started `count` times.
    QList<QUrl> WaitForAddresses(qsizetype count) const {
        WaitUntil([&] { return Addresses().size() >= count; });
        return Addresses();
    }

private:
    QString Script() const { return folder_.filePath(u"recorder.sh"_s); }

    QTemporaryDir folder_;
};

} // namespace Korvid
