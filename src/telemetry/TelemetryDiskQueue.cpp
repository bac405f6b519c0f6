#include "telemetry/TelemetryDiskQueue.h"

#include "foundation/logging/Log.h"
#include "foundation/streams/FileUtils.h"
#include "framework/errors/Exception.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace Korvid {
namespace {

const QString UsageSuffix = u"-usage.json"_s;

} // namespace

TelemetryDiskQueue::TelemetryDiskQueue(QString folder, qsizetype capacity)
    : folder_(std::move(folder)), capacity_(std::max<qsizetype>(capacity, 1)) {
    QDir().mkpath(folder_);
    const QStringList names = FileNames();
    if (!names.isEmpty())
        nextNumber_ = names.last().section(u'-', 0, 0).toULongLong() + 1;
}

QStringList TelemetryDiskQueue::FileNames() const {
    // Zero-padded numbers, so the names sort in the order of arrival.
    QStringList names = QDir(folder_).entryList({u"*.json"_s}, QDir::Files, QDir::Name);
    names.removeIf([this](const QString& name) { return setAside_.contains(name); });
    return names;
}

void TelemetryDiskQueue::Discard(const QString& name) {
    QFile file(QDir(folder_).filePath(name));
    if (file.remove() || !file.exists())
        return;
    Log::LogWarn("A record for the crash and usage service cannot be removed and is set aside until the next start: "
                 "{}: {}",
                 file.fileName(), file.errorString());
    setAside_.insert(name);
}

void TelemetryDiskQueue::Push(const QByteArray& record, bool isUsageEvent) {
    const std::scoped_lock lock(mutex_);
    const QString name =
        u"%1"_s.arg(nextNumber_++, 12, 10, QChar(u'0')) + (isUsageEvent ? UsageSuffix : u"-report.json"_s);
    QSaveFile file(QDir(folder_).filePath(name));
    // Flushed by hand: commit() can miss a failure of its own last write.
    if (!file.open(QIODevice::WriteOnly) || !FileUtils::WriteWhole(file, record) || !file.commit())
        throw IOException(Format("A record for the crash and usage service could not be queued: {}: {}",
                                 file.fileName(), file.errorString()));
    // Only once the new record is on the disk, so that a failed write costs no older one.
    QStringList names = FileNames();
    while (names.size() > capacity_) {
        // Usage events go first, the oldest of them; errors and crashes only when nothing else is left.
        const auto usage = std::ranges::find_if(names, [](const QString& each) { return each.endsWith(UsageSuffix); });
        Discard(usage != names.end() ? names.takeAt(usage - names.begin()) : names.takeFirst());
    }
}

std::vector<TelemetryDiskQueue::Entry> TelemetryDiskQueue::Peek(qsizetype count) const {
    const std::scoped_lock lock(mutex_);
    std::vector<Entry> entries;
    const QStringList names = FileNames();
    for (const QString& name : names.first(std::min(count, names.size()))) {
        QFile file(QDir(folder_).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            entries.push_back({name, file.readAll()});
    }
    return entries;
}

void TelemetryDiskQueue::Remove(const std::vector<Entry>& entries) {
    const std::scoped_lock lock(mutex_);
    for (const Entry& entry : entries)
        Discard(entry.FileName);
}

void TelemetryDiskQueue::DropUsageEvents() {
    const std::scoped_lock lock(mutex_);
    for (const QString& name : FileNames())
        if (name.endsWith(UsageSuffix))
            Discard(name);
}

qsizetype TelemetryDiskQueue::Size() const {
    const std::scoped_lock lock(mutex_);
    return FileNames().size();
}

} // namespace Korvid
