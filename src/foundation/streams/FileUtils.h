#pragma once

#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace Korvid::FileUtils {

/// Creates an empty file that only the user may read in the temporary folder; the caller deletes it. The extension may
/// come with or without its dot. Throws IOException.
QString GetTempFileName(const QString& extension);

/// Writes all of `bytes` and, for a file, hands them to the system. False on failure, with the device's error set to
/// the system's reason: a write that the system takes only in part (as when the disk fills up during it) reports no
/// error at all, so the rest is tried again, and its failure then says why.
bool WriteWhole(QIODevice& target, QByteArrayView bytes);

} // namespace Korvid::FileUtils
