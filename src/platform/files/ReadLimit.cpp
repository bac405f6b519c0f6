/*
 * Words the refusals for reads that are too large and loads the limits from the installation
 * settings. Check serves a read whose size is known beforehand, ThrowPassed one that finds out on
 * the way.
 */
#include "platform/files/ReadLimit.h"

#include "foundation/settings/InstallationSettings.h"

namespace Korvid {

namespace {

QString Allowing(const ReadLimit& limit) {
    return limit.Setting.isEmpty() ? Format("the {} bytes allowed", limit.Bytes)
                                   : Format("the {} bytes that \"{}\" allows", limit.Bytes, limit.Setting);
}

} // namespace

void ReadLimit::Check(const QString& what, qint64 size) const {
    // A size equal to the limit passes: with 8388608 bytes allowed, 8388609 is refused.
    if (size > Bytes)
        throw TooLargeException(Format("{} is {} bytes, more than {}; it was not read.", what, size, Allowing(*this)));
}

void ReadLimit::ThrowPassed(const QString& what) const {
    throw TooLargeException(Format("{} is more than {}; it was not read further.", what, Allowing(*this)));
}

ReadLimits ReadLimits::FromInstallation(const InstallationSettings& settings) {
    ReadLimits limits;
    // Pointers, so that the loop changes the members themselves.
    for (ReadLimit* limit : {&limits.ScriptFile, &limits.ScriptAnswer, &limits.ShownFile})
        limit->Bytes = settings.PositiveCount(limit->Setting, limit->Bytes);
    return limits;
}

} // namespace Korvid
