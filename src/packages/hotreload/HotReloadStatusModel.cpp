#include "packages/hotreload/HotReloadStatusModel.h"

#include "framework/observables/ChangeBatch.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

constexpr std::pair<HotReloadStatus, const char*> StatusNames[] = {
    {HotReloadStatus::Unknown, "Unknown"}, {HotReloadStatus::Pending, "Pending"}, {HotReloadStatus::Idle, "Idle"},
    {HotReloadStatus::Check, "Check"},     {HotReloadStatus::Prepare, "Prepare"}, {HotReloadStatus::Ready, "Ready"},
    {HotReloadStatus::Dispose, "Dispose"}, {HotReloadStatus::Apply, "Apply"},     {HotReloadStatus::Abort, "Abort"},
    {HotReloadStatus::Fail, "Fail"},
};

/// The states as the update runtime spells them; it reports no others.
HotReloadStatus ParseReportedStatus(QStringView word) {
    for (const auto& [status, name] : StatusNames) {
        if (status >= HotReloadStatus::Idle && word == QString::fromLatin1(name).toLower())
            return status;
    }
    return HotReloadStatus::Unknown;
}

} // namespace

QString HotReloadStatusModel::Name(HotReloadStatus status) {
    for (const auto& [each, name] : StatusNames) {
        if (each == status)
            return QString::fromLatin1(name);
    }
    return Format("{}", int(status));
}

void HotReloadStatusModel::Restart() {
    const ChangeBatch batch;
    SetStatus(HotReloadStatus::Idle);
    SetProgress(std::nan(""));
    SetMessage({});
    SetVisible(true);
}

bool HotReloadStatusModel::Apply(const QString& report) {
    const ChangeBatch batch;
    if (report.contains(u"recompiling"_s, Qt::CaseInsensitive)) {
        SetStatus(HotReloadStatus::Pending);
        SetProgress(std::nan(""));
        SetMessage({});
        return false;
    }
    if (report.startsWith(u"log:"_s)) {
        static const QRegularExpression line(
            uR"(^log:\[WDS\] ((?<percent>\d+)% - \[(?<module>.*?)\] )?(?<message>.*))"_s,
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = line.match(report);
        const QString percent = match.captured(u"percent");
        SetProgress(percent.isEmpty() ? std::nan("") : percent.toDouble() / 100);
        SetMessage(match.captured(u"message"));
        return false;
    }
    if (report.startsWith(u"status:"_s)) {
        const HotReloadStatus status = ParseReportedStatus(report.mid(7).section(u':', 0, 0));
        SetStatus(status);
        if (status != HotReloadStatus::Idle)
            return false;
        SetProgress(std::nan(""));
        SetMessage({});
        return true;
    }
    return false;
}

} // namespace Korvid
