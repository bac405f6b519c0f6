/*
 * Renders an entry, its time and the application state into the one text that the sinks receive.
 */
#include "foundation/logging/LogLayout.h"

#include "framework/support/Format.h"

#include <QDateTime>
#include <QLocale>

namespace Korvid {

namespace {

// A minimum: a longer call site is not cut but pushes the message to the right.
constexpr qsizetype CallSiteWidth = 80;
constexpr char ThreadTag = '-';

} // namespace

QString RenderLogLine(const LogEntry& entry, const QDateTime& time, AppExecutionState state) {
    QString callSite = Format("{}-{}|{}", ThreadTag, static_cast<char>(state), entry.CallSite.Member);
    if (!entry.CallSite.File.isEmpty())
        callSite += Format("({}:{})", entry.CallSite.File, entry.CallSite.Line);

    // The C locale keeps month names the same on every device. Further rows of a message are
    // indented by eight spaces.
    return Format("{}|{}-{}|{} ", QLocale::c().toString(time, u"MMM-dd/HH:mm:ss:zzz"), ToString(entry.Level).left(1),
                  callSite.leftJustified(CallSiteWidth), QString(entry.Message).replace(u'\n', u"\n        "_s));
}

} // namespace Korvid
