#include "packages/PackageArchive.h"

#include "foundation/values/Json.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"

namespace Korvid {

std::optional<QVersionNumber> ParseClientVersion(const QString& text) {
    static const QRegularExpression form(u"^\\d+(\\.\\d+){1,3}$"_s);
    if (!form.match(text).hasMatch())
        return std::nullopt;
    QList<int> parts;
    for (const QString& part : text.split(u'.')) {
        bool isNumber = false;
        parts.append(part.toInt(&isNumber));
        if (!isNumber)
            return std::nullopt;
    }
    return QVersionNumber(parts);
}

PackageArchive::PackageArchive(ZipArchive archive) : archive_(std::move(archive)) {}

PackageArchive PackageArchive::Open(QByteArray bytes) {
    PackageArchive package(ZipArchive::FromBytes(std::move(bytes)));
    const std::optional<QByteArray> metadata = package.archive_.ReadEntry(u"metadata.json"_s);
    if (!metadata)
        return package;
    const std::optional<Value> parsed = TryParseJson(*metadata);
    if (!parsed || !parsed->IsMap())
        throw IOException(u"The package's metadata.json is no JSON object."_s);
    const Value& version = (*parsed)["version"];
    if (version.IsUndefined())
        throw IOException(u"The package's metadata.json has no version."_s);
    package.hasMetadata_ = true;
    package.contentVersion_ = version.IsString() ? version.StringOr() : ToJsonString(version);
    const Value& minimum = (*parsed)["minimumClientVersion"];
    package.minimumClientVersionText_ =
        minimum.IsString() ? minimum.StringOr() : (minimum.IsNullOrUndefined() ? QString() : ToJsonString(minimum));
    package.minimumClientVersion_ = ParseClientVersion(package.minimumClientVersionText_);
    return package;
}

bool PackageArchive::RequiresNewerClientThan(const QVersionNumber& client) const {
    return minimumClientVersion_ && QVersionNumber::compare(client, *minimumClientVersion_) < 0;
}

void PackageArchive::ExtractTo(const QString& folder) {
    if (QFileInfo::exists(folder))
        throw IOException(Format("Cannot unpack the package into '{}', which exists.", folder));
    archive_.ExtractTo(folder);
}

} // namespace Korvid
