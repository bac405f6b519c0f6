#pragma once

#include <QStringList>

namespace Korvid {

/// The files of the user's account that other programs run, or load as code, on the user's behalf, and those that let
/// others into the account: what is written there runs with all of this user's rights at the next login, start of a
/// service or start of a program. Nothing but the user may write them, so the scripts of a package reach none of them.
struct ExecutedUserFiles {
    /// Folders and files, each covering all below it, matched by whole names: "~/bin" covers "~/bin/ls" and not
    /// "~/binaries". An entry whose last name ends in "*" is a name pattern and covers every name that begins with
    /// what comes before it ("qtshadercache-*"). Each place is given under the folders that the environment names and
    /// under the usual ones of the home folder, since the programs that read them may have been started with another
    /// environment than this one.
    static QStringList Paths();
};

} // namespace Korvid
