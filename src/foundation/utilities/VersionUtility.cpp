/*
 * Reads version texts into exactly four numbers and prints them again, with a fixed fallback for
 * texts that do not fit.
 */
#include "foundation/utilities/VersionUtility.h"

#include "framework/support/Format.h"

namespace Korvid::VersionUtility {

QVersionNumber GetVersion(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    // `end` is where the numbers stop, so "1.2.3-beta" gets the fallback although its start can be
    // read, while "1.2" becomes 1.2.0.0.
    QList<int> numbers = QVersionNumber::fromString(trimmed, &end).segments();
    if (end != trimmed.size() || numbers.size() < 2 || numbers.size() > 4)
        return {9999, 999, 0, 0};
    numbers.resize(4);
    return QVersionNumber(numbers);
}

QString GetVersionString(const QVersionNumber& version) {
    // segmentAt gives 0 beyond the last segment, so shorter versions print four numbers as well.
    return Format("{}.{}.{}.{}", version.segmentAt(0), version.segmentAt(1), version.segmentAt(2),
                  version.segmentAt(3));
}

QString GetDevBuildVersionString(const QVersionNumber& version) {
    return GetVersionString(version) + u" [Dev Build]"_s;
}

VersionInfo GetProgramVersion(const QString& fileVersion, const QString& informationalVersion) {
    QVersionNumber version = GetVersion(fileVersion);
    // Must come before the move below, which empties `version`.
    QString shown = informationalVersion.isEmpty() ? GetDevBuildVersionString(version) : informationalVersion;
    return {.Version = std::move(version), .VersionString = std::move(shown)};
}

} // namespace Korvid::VersionUtility
