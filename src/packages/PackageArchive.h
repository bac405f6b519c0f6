#pragma once

#include "platform/files/ZipArchive.h"

#include <QVersionNumber>

namespace Korvid {

class InstallationSettings;

/// What a package may unpack to, so that a small download can fill neither the disk nor the memory. A plain value.
struct PackageLimits {
    /// From "packages.maximumUnpackedBytes" and "packages.maximumJsonFileBytes"; the defaults where they are missing.
    static PackageLimits FromInstallation(const InstallationSettings& settings);

    qint64 UnpackedBytes = qint64(1) << 30;
    /// The client reads each JSON file whole into memory.
    qint64 JsonFileBytes = qint64(64) << 20;

    /// Fails with IOException for a download of more bytes than the package may unpack to: an archive is hardly ever
    /// larger than its contents, and the client holds it in memory while it unpacks it.
    void CheckDownloaded(qint64 bytes) const;
};

/// A downloaded customization package: a ZIP archive with "index.js", "configuration.json", the generated business
/// model, optionally "metadata.json" and themes. Opening it reads only the metadata. One thread at a time.
class PackageArchive {
public:
    /// Fails with IOException for what is no complete ZIP archive, for entries that would unpack to more than
    /// `limits` allow, and for a "metadata.json" that is no JSON object or lacks "version".
    static PackageArchive Open(QByteArray bytes, const PackageLimits& limits = {});

    bool HasMetadata() const { return hasMetadata_; }
    /// The text of "version": a string without its quotes, a number as written.
    const QString& ContentVersion() const { return contentVersion_; }
    /// As written, null when absent.
    const QString& MinimumClientVersionText() const { return minimumClientVersionText_; }
    /// Nothing when absent or not two to four numbers joined by ".".
    const std::optional<QVersionNumber>& MinimumClientVersion() const { return minimumClientVersion_; }

    /// Compared part by part; a missing part of the minimum ranks below 0, so 1.2 is below 1.2.0.0. The client's own
    /// missing parts are 0.
    bool RequiresNewerClientThan(const QVersionNumber& client) const;

    /// Fails with IOException, naming the cause, for a business model that is missing or cannot be used: the initial
    /// synchronization would fail on it only after the installed package has been moved aside.
    void CheckBusinessModel();

    /// Writes every entry below `folder`, which must not exist yet.
    void ExtractTo(const QString& folder);

private:
    explicit PackageArchive(ZipArchive archive);

    void CheckSizes(const PackageLimits& limits) const;

    ZipArchive archive_;
    bool hasMetadata_ = false;
    QString contentVersion_;
    QString minimumClientVersionText_;
    std::optional<QVersionNumber> minimumClientVersion_;
};

/// Two to four non-negative numbers joined by ".", or nothing.
std::optional<QVersionNumber> ParseClientVersion(const QString& text);

} // namespace Korvid
