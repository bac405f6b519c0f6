#pragma once

#include <QString>

namespace Korvid {

/// An absolute URI split into its parts, each kept as escaped text exactly as written, so that reading and writing it
/// back changes no escape. A plain value.
struct UriText {
    QString Scheme;
    QString Authority;
    /// Begins with '/'.
    QString Path;
    /// Without its '?'; empty when there is none.
    QString Query;
    /// Without its '#'; empty when there is none.
    QString Fragment;

    /// Throws FormatException for a text that is no absolute URI. Characters that may not stand in a URI are escaped,
    /// escapes that are there already are kept.
    static UriText Parse(const QString& text);

    /// Escapes the characters that may not stand literally in a path, query or fragment.
    void SetPath(const QString& path);
    void SetQuery(const QString& query);
    void SetFragment(const QString& fragment);

    QString ToString() const;
};

} // namespace Korvid
