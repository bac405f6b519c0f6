#pragma once

#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"
#include "support/core/Await.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace Korvid {

/// A desktop program registered as the handler of the given schemes, which writes down each address it is started
/// with, one a line.
///
/// GIO reads the folders once, when it first looks for a program, and keeps what it found for the rest of the
/// process: the program and its registration therefore live in one folder for the whole process, which a later
/// handler takes over with its record emptied. Make the first one before anything of the process launches a program.
class RecordingDesktopHandler {
public:
    explicit RecordingDesktopHandler(const QStringList& schemes) {
        QFile::remove(Record());
        QByteArray defaults = "[Default Applications]\n";
        for (const QString& scheme : schemes)
            defaults += "x-scheme-handler/" + scheme.toUtf8() + "=recorder.desktop\n";
        // A later handler with other schemes would not be seen.
        static const QByteArray registered = Register(defaults);
        if (defaults != registered)
            throw InvalidOperationException(u"The desktop handlers of one process must all take the same schemes."_s);
    }

    /// The addresses so far, oldest first.
    QList<QUrl> Addresses() const {
        QFile out(Record());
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
    static QTemporaryDir& Folder() {
        static QTemporaryDir folder;
        return folder;
    }
    static QString Script() { return Folder().filePath(u"recorder.sh"_s); }
    static QString Record() { return Script() + u".out"_s; }

    static QByteArray Register(const QByteArray& defaults) {
        FileSystem::Replace(Script(), R"(printf '%s\n' "$1" >> "$0.out")");
        QDir(Folder().path()).mkpath(u"applications"_s);
        FileSystem::Replace(
            Folder().filePath(u"applications/recorder.desktop"_s),
            ("[Desktop Entry]\nType=Application\nName=Recorder\nExec=sh " + Script() + " %u\n").toUtf8());
        FileSystem::Replace(Folder().filePath(u"mimeapps.list"_s), defaults);
        qputenv("XDG_DATA_HOME", Folder().path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Folder().path().toUtf8());
        return defaults;
    }
};

} // namespace Korvid
