#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

/// Log lines that stay on the device: a usage event's line names controls by keys that come from records, which may be
/// a customer's data. Every export of the log (a crash report's lines, the diagnostic report's archive) leaves them
/// out.
namespace Korvid::PrivateLogLines {

/// What begins the message of a usage event's line.
inline constexpr char Marker[] = "Tracking Event: ";

inline bool IsPrivate(QStringView line) {
    return line.contains(QLatin1String(Marker));
}

/// UTF-8 text without its private lines, the others byte for byte as they were.
inline QByteArray Without(const QByteArray& text) {
    const std::string_view all(text.constData(), size_t(text.size()));
    QByteArray kept;
    kept.reserve(text.size());
    for (size_t start = 0; start < all.size();) {
        const size_t newline = all.find('\n', start);
        const size_t end = newline == std::string_view::npos ? all.size() : newline + 1;
        const std::string_view line = all.substr(start, end - start);
        if (line.find(Marker) == std::string_view::npos)
            kept.append(line.data(), qsizetype(line.size()));
        start = end;
    }
    return kept;
}

} // namespace Korvid::PrivateLogLines
