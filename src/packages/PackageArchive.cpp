#include "packages/PackageArchive.h"

#include "database/model/BusinessModel.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/values/Json.h"
#include "foundation/values/JsonValueBuilder.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"

#include <boost/json/basic_parser_impl.hpp>

namespace Korvid {

namespace {

QString Megabytes(qint64 bytes) {
    return QLocale::c().toString(double(bytes) / 1e6, 'f', 1) + u" MB"_s;
}

/// Collects the numbers among the members of a JSON object's outermost level as they are written: a parsed double
/// would turn a version 2024.10 into 2024.1.
class WrittenNumbers {
public:
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

    static constexpr size_t max_object_size = std::numeric_limits<qint32>::max();
    static constexpr size_t max_array_size = max_object_size;
    static constexpr size_t max_key_size = max_object_size;
    static constexpr size_t max_string_size = max_object_size;

    /// By member name; the last of two with the same name wins, as in the parsed document.
    QHash<QString, QString> Members;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_object_begin(Error&) { return Enter(); }
    bool on_object_end(size_t, Error&) { return Leave(); }
    bool on_array_begin(Error&) { return Enter(); }
    bool on_array_end(size_t, Error&) { return Leave(); }
    bool on_key_part(Text part, size_t, Error&) { return Collect(part); }
    bool on_key(Text last, size_t, Error&) {
        Collect(last);
        key_ = QString::fromUtf8(pieces_);
        pieces_.clear();
        return true;
    }
    bool on_string_part(Text, size_t, Error&) { return true; }
    bool on_string(Text, size_t, Error&) { return Other(); }
    bool on_number_part(Text part, Error&) { return Collect(part); }
    bool on_int64(std::int64_t, Text last, Error&) { return Number(last); }
    bool on_uint64(std::uint64_t, Text last, Error&) { return Number(last); }
    bool on_double(double, Text last, Error&) { return Number(last); }
    bool on_bool(bool, Error&) { return Other(); }
    bool on_null(Error&) { return Other(); }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

private:
    bool Enter() {
        if (depth_++ == 1)
            Members.remove(key_);
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    bool Collect(Text part) {
        pieces_.append(part.data(), part.size());
        return true;
    }
    bool Number(Text last) {
        Collect(last);
        if (depth_ == 1)
            Members.insert(key_, QString::fromUtf8(pieces_));
        pieces_.clear();
        return true;
    }
    bool Other() {
        if (depth_ == 1)
            Members.remove(key_);
        return true;
    }

    int depth_ = 0;
    QString key_;
    std::string pieces_;
};

/// The numbers of the outermost object of `json` as written; empty when it cannot be read.
QHash<QString, QString> NumbersAsWritten(const QByteArray& json) {
    boost::json::parse_options options = JsonReadingOptions();
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    boost::json::basic_parser<WrittenNumbers> parser(options);
    boost::json::error_code error;
    parser.write_some(false, json.data(), size_t(json.size()), error);
    return error ? QHash<QString, QString>() : std::move(parser.handler().Members);
}

/// A text as it stands, a number as written, anything else as JSON.
QString TextOf(const Value& member, const QString& name, const QHash<QString, QString>& numbers) {
    if (member.IsString())
        return member.StringOr();
    return numbers.value(name, ToJsonString(member));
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
    const QHash<QString, QString> numbers = NumbersAsWritten(*metadata);
    package.contentVersion_ = TextOf(version, u"version"_s, numbers);
    const Value& minimum = (*parsed)["minimumClientVersion"];
    package.minimumClientVersionText_ =
        minimum.IsNullOrUndefined() ? QString() : TextOf(minimum, u"minimumClientVersion"_s, numbers);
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
    // The client's version counts in all four parts, however it was written: 1.2 runs a package that asks for 1.2.0.0.
    QList<int> parts = client.segments();
    parts.resize(std::max<qsizetype>(parts.size(), 4));
    return minimumClientVersion_ && QVersionNumber::compare(QVersionNumber(parts), *minimumClientVersion_) < 0;
}

void PackageArchive::ExtractTo(const QString& folder) {
    if (QFileInfo::exists(folder))
        throw IOException(Format("Cannot unpack the package into '{}', which exists.", folder));
    archive_.ExtractTo(folder);
}

} // namespace Korvid
