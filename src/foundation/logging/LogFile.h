#pragma once

#include <QString>

namespace Korvid {

/// Where the log is kept and how far it grows. Archives lie beside it and end in ".txt" too.
struct LogFile {
    QString Path; ///< The folder.
    QString Name = QStringLiteral("log.txt");
    int Size = 5242880;      ///< The file is archived instead of growing beyond this many bytes.
    int MaxArchiveSize = 16; ///< How many archives are kept.

    QString AbsoluteName() const { return Path + u'/' + Name; }
};

} // namespace Korvid
