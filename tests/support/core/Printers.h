/*
 * Gives GoogleTest readable text for Qt strings, bytes and URLs, and makes QString and types with
 * a fitting ToString() streamable.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <ostream>

// Lets failed expectations show Qt's values as text.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QUrl& url, std::ostream* out) {
    *out << url.toEncoded().toStdString();
}

// The using-declaration in Korvid keeps this overload visible there, where the template of the
// same name would otherwise hide it.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace Korvid {

using ::operator<<;

template <class Type>
    requires std::is_same_v<decltype(std::declval<const Type&>().ToString()), QString>
std::ostream& operator<<(std::ostream& out, const Type& value) {
    return out << value.ToString().toStdString();
}

} // namespace Korvid
