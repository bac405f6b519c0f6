#include "platform/desktop/ExecutedUserFiles.h"

#include "framework/support/Format.h"
#include "platform/files/FileInfo.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace Korvid {
namespace {

/// The folder that the environment names, and the one in the home folder that stands in when it names none.
QStringList Both(QStandardPaths::StandardLocation location, const QString& usual) {
    QStringList folders{QStandardPaths::writableLocation(location), JoinPath(QDir::homePath(), usual)};
    folders.removeAll(QString());
    folders.removeDuplicates();
    return folders;
}

QStringList Below(const QStringList& folders, std::initializer_list<const char16_t*> names) {
    QStringList paths;
    for (const QString& folder : folders) {
        for (const char16_t* name : names)
            paths.append(JoinPath(folder, QString::fromUtf16(name)));
    }
    return paths;
}

} // namespace

QStringList ExecutedUserFiles::Paths() {
    const QString home = QDir::homePath();
    const QStringList config = Both(QStandardPaths::GenericConfigLocation, u".config"_s);
    const QStringList data = Both(QStandardPaths::GenericDataLocation, u".local/share"_s);
    const QStringList cache = Both(QStandardPaths::GenericCacheLocation, u".cache"_s);
    QStringList runtime{qEnvironmentVariable("XDG_RUNTIME_DIR"), Format("/run/user/{}", ::getuid())};
    runtime.removeAll(QString());
    runtime.removeDuplicates();

    QStringList paths;
    // The user's service manager: every unit and drop-in it loads, in each of its search folders, its own
    // configuration and the environment it gives every service (which can preload a library into each).
    paths << Below(config, {u"systemd", u"environment.d"}) << Below(data, {u"systemd"}) << Below(runtime, {u"systemd"});
    // The session: the programs that start with it, the desktop entries and associations that choose what opens a
    // file or an address, and the services that the session bus starts on demand.
    paths << Below(config, {u"autostart", u"mimeapps.list", u"plasma-workspace/env", u"plasma-workspace/shutdown"})
          << Below(data, {u"applications", u"dbus-1"});
    // The login's and the X session's start files, and the environment that the login gives every program.
    paths << Below({home}, {u".profile", u".xprofile", u".xsession", u".xsessionrc", u".xinitrc", u".xserverrc",
                            u".pam_environment"});
    // The start files of every shell that the user may run, those that they source (Debian's .bashrc sources
    // .bash_aliases), and the folders that the login shell puts before the system's programs.
    paths << Below({home}, {u".bash_profile", u".bash_login", u".bashrc", u".bash_aliases", u".bash_logout", u".zshenv",
                            u".zprofile", u".zshrc", u".zlogin", u".zlogout", u".kshrc", u".mkshrc", u".cshrc",
                            u".tcshrc", u".login", u".logout", u"bin", u".local/bin"})
          << Below(config, {u"fish"});
    // The secure shell: "rc" runs at each login over it, "authorized_keys" and "environment" let others in or set what
    // their sessions run, and "config" names commands that every connection runs. Kerberos's .k5login admits others
    // too.
    paths << Below({home}, {u".ssh", u".k5login"});
    // Python's start: the user's site folder, whose .pth files and usercustomize run in every Python program, and the
    // file that the interactive interpreter runs first.
    QStringList pythonBases{qEnvironmentVariable("PYTHONUSERBASE"), JoinPath(home, u".local"_s)};
    pythonBases.removeAll(QString());
    paths << Below(pythonBases, {u"lib/python*"});
    if (const QString startup = qEnvironmentVariable("PYTHONSTARTUP"); !startup.isEmpty())
        paths << startup;
    // The renderer's compiled shaders, which the graphics driver and Qt load into every program that draws. Their
    // folders carry the architecture or the cache's kind in their names.
    paths << Below(cache, {u"qtshadercache-*", u"mesa_shader_cache*"});
    return paths;
}

} // namespace Korvid
