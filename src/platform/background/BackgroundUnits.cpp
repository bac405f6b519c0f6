#include "platform/background/BackgroundUnits.h"

#include "framework/errors/Exception.h"
#include "platform/files/FileInfo.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace Korvid {
namespace {

/// One word of a command line or an assignment, in double quotes, taken literally: the manager would otherwise expand
/// "%" specifiers everywhere and "$" variables in the arguments of a command.
QString Quoted(const QString& word, bool expandsVariables) {
    QString quoted = u"\""_s;
    for (const QChar character : word) {
        if (character.unicode() < 0x20 || character.unicode() == 0x7f)
            throw ArgumentException(Format("A unit file cannot hold the control character in '{}'.", word));
        if (character == u'\\' || character == u'"')
            quoted += u'\\';
        else if (character == u'%' || (expandsVariables && character == u'$'))
            quoted += character;
        quoted += character;
    }
    return quoted + u'"';
}

} // namespace

BackgroundCommand BackgroundCommand::OfThisProgram() {
    BackgroundCommand command{.Program = QCoreApplication::applicationFilePath(), .Arguments = {u"-background"_s}};
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        if (qEnvironmentVariableIsSet(name))
            command.Environment << QString::fromLatin1(name) + u'=' + qEnvironmentVariable(name);
    }
    return command;
}

BackgroundUnits BackgroundUnits::For(const BackgroundCommand& command, std::chrono::minutes interval) {
    // The program itself is never expanded, so a "$" in its path stays single.
    QString commandLine = Quoted(command.Program, false);
    for (const QString& argument : command.Arguments)
        commandLine += u' ' + Quoted(argument, true);
    QString environment;
    for (const QString& assignment : command.Environment)
        environment += u"Environment="_s + Quoted(assignment, false) + u'\n';

    const QString every = QString::number(interval.count()) + u"min"_s;
    return {
        .Timer = (u"[Unit]\nDescription=Tambrel's background synchronization\n\n[Timer]\nOnActiveSec="_s + every +
                  u"\nOnUnitActiveSec="_s + every + u"\nUnit="_s + QLatin1StringView(ServiceName) +
                  u"\n\n[Install]\nWantedBy=timers.target\n"_s)
                     .toUtf8(),
        .Service = (u"[Unit]\nDescription=Tambrel's background synchronization, one run\n\n[Service]\nType=exec\n"_s +
                    environment + u"ExecStart="_s + commandLine + u"\nRuntimeMaxSec="_s +
                    QString::number(LongestRun.count()) + u"min\n"_s)
                       .toUtf8(),
    };
}

QString BackgroundUnits::DefaultFolder() {
    return JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), u"systemd/user"_s);
}

} // namespace Korvid
