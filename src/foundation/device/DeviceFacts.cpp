#include "foundation/device/DeviceFacts.h"

#include "framework/support/Prelude.h"

#include <QFile>
#include <QSysInfo>

namespace Korvid {

namespace {

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QString DeviceTypeOfThisDevice() {
    const QString processor = Read(u"/proc/cpuinfo"_s);
    // Only x86 processors list flags, and among them whether they run under a hypervisor.
    if (!processor.contains(u"\nflags"))
        return u"Unknown"_s;
    return processor.contains(u" hypervisor") ? u"Virtual"_s : u"Physical"_s;
}

} // namespace

DeviceFacts DeviceFacts::OfThisDevice() {
    return {
        .Manufacturer = Read(u"/sys/class/dmi/id/sys_vendor"_s),
        .Model = Read(u"/sys/class/dmi/id/product_name"_s),
        .Name = QSysInfo::machineHostName(),
        .VersionString = QSysInfo::prettyProductName(),
        .Platform = u"Linux"_s,
        .DeviceType = DeviceTypeOfThisDevice(),
    };
}

} // namespace Korvid
