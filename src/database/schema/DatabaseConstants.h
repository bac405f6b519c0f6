#pragma once

#include <QString>

namespace Korvid {

/// The state of a row in its "$localStatus" column.
enum class LocalStatus {
    Adopted = 0,  ///< what the application works with
    Upserted = 1, ///< downloaded, not yet adopted
    Deleted = 2,  ///< a downloaded deletion, not yet adopted
};

/// Names that are part of the file format and that several collaborators use.
namespace DatabaseConstants {

inline const QString DatabaseNameForData = QStringLiteral("data.db");

/// The `user_version` of a file that this build sets up.
inline constexpr qint64 RequiredVersion = 10;

inline const QString IdColumnName = QStringLiteral("$id");
inline const QString UidColumnName = QStringLiteral("$uid");
inline const QString HashNumberColumnName = QStringLiteral("$hashNumber");
inline const QString LocalStatusColumnName = QStringLiteral("$localStatus");

inline bool IsSystemColumn(const QString& name) {
    return name.startsWith(u'$') && (name == IdColumnName || name == UidColumnName || name == HashNumberColumnName ||
                                     name == LocalStatusColumnName);
}

inline const QString FtsTableSuffix = QStringLiteral("_fts");

namespace AttachmentTable {
inline const QString Name = QStringLiteral("_attachment");

namespace DefaultColumnName {
inline const QString FileExtension = QStringLiteral("FileExtension");
inline const QString ContentSize = QStringLiteral("ContentSize");
inline const QString PathOnClient = QStringLiteral("PathOnClient");
inline const QString Id = QStringLiteral("Id");
inline const QString Uid = QStringLiteral("Uid");
} // namespace DefaultColumnName

namespace DefaultValue {
/// The placeholder path of an attachment that is not on the device yet.
inline QString PathOnClient(const QString& extension) {
    return (extension.startsWith(u'.') ? QStringLiteral("pending") : QStringLiteral("pending.")) + extension;
}
} // namespace DefaultValue
} // namespace AttachmentTable

namespace AttachmentLinkTable {
inline const QString Name = QStringLiteral("_attachmentLink");
inline const QString AttachmentColumnName = QStringLiteral("_attachment");
} // namespace AttachmentLinkTable

} // namespace DatabaseConstants
} // namespace Korvid
