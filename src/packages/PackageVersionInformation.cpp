#include "packages/PackageVersionInformation.h"

#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"

namespace Korvid {

void PackageVersionInformation::Publish(const CurrentCustomizing& record) {
    thread_.Check();
    if (record.CustomizingVersion.trimmed().isEmpty()) {
        Log::LogInfo("Customizing version: <unspecified> ({})", record.Version);
        return;
    }
    items_ = {{u"content"_s, Texts::General(u"CustomizingVersionTitle"_s), record.CustomizingVersion}};
    Changed.Raise();
    Log::LogInfo("Customizing version: {} ({})", record.CustomizingVersion, record.Version);
}

void PackageVersionInformation::Clear() {
    thread_.Check();
    items_.clear();
    Changed.Raise();
}

} // namespace Korvid
