#include "packages/PackageArchive.h"

#include "database/model/BusinessModel.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/values/Json.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"

namespace Korvid {

namespace {

QString Megabytes(qint64 bytes) {
    return QLocale::c().toString(double(bytes) / 1e6, 'f', 1) + u" MB"_s;
}

} // namespace

PackageLimits PackageLimits::FromInstallation(const InstallationSettings& settings) {
    const PackageLimits defaults;
    return {.UnpackedBytes = settings.PositiveCount(u"packages.maximumUnpackedBytes"_s, defaults.UnpackedBytes),
            .JsonFileBytes = settings.PositiveCount(u"packages.maximumJsonFileBytes"_s, defaults.JsonFileBytes)};
}

void PackageLimits::CheckDownloaded(qint64 bytes) const {
    if (bytes > UnpackedBytes)
        throw IOException(Format("The package is larger than the {} allowed.", Megabytes(UnpackedBytes)));
}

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

PackageArchive PackageArchive::Open(QByteArray bytes, const PackageLimits& limits) {
    PackageArchive package(ZipArchive::FromBytes(std::move(bytes)));
    package.CheckSizes(limits);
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

void PackageArchive::CheckSizes(const PackageLimits& limits) const {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const QStringList names = archive_.EntryNames();
    const QList<qint64> sizes = archive_.EntrySizes();
    qint64 total = 0;
    for (qsizetype index = 0; index < names.size(); ++index) {
        if (names[index].endsWith(u".json"_s, Qt::CaseInsensitive) && sizes[index] > limits.JsonFileBytes) {
            throw IOException(Format("The package's '{}' unpacks to {}, more than the {} allowed for a JSON file.",
                                     names[index], Megabytes(sizes[index]), Megabytes(limits.JsonFileBytes)));
        }
        total = sizes[index] > most - total ? most : total + sizes[index];
    }
    if (total > limits.UnpackedBytes) {
        throw IOException(Format("The package unpacks to {}, more than the {} allowed.", Megabytes(total),
                                 Megabytes(limits.UnpackedBytes)));
    }
}

void PackageArchive::CheckBusinessModel() {
    QByteArray documents[2];
    const QString names[2] = {u"generated/businessmodel.json"_s, u"generated/businessmodel_flat.json"_s};
    for (int index = 0; index < 2; ++index) {
        std::optional<QByteArray> document = archive_.ReadEntry(names[index]);
        if (!document)
            throw IOException(Format("The package has no '{}'.", names[index]));
        documents[index] = std::move(*document);
    }
    try {
        BusinessModel::Parse(documents[0], documents[1]);
    } catch (const Exception& error) {
        throw IOException(Format("The package's business model cannot be used: {}", error.Message()));
    }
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
