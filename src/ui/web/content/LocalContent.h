#pragma once

#include <QIODevice>
#include <QStringList>
#include <QUrl>

#include <memory>

/// The addresses under which a web view serves content itself. They share one origin, which no other page may read.
/// Pages load from it with XMLHttpRequest: this browser's `fetch` knows HTTP only.
namespace Korvid::LocalContent {

inline constexpr char Scheme[] = "tambrel-content";
inline constexpr char Origin[] = "tambrel-content://local";

struct Response {
    QByteArray ContentType;
    std::unique_ptr<QIODevice> Body;
};

/// The resource ":/web/<path>".
QUrl PackagedUrl(const QString& path);
/// The resource ":/web/Assets/<parts>".
QUrl GetNativeAssetsUrlPath(const QStringList& parts);
/// A local file, which only the HybridWebViewWithFileLoading that shows it serves.
QUrl GetFileUrlForBrowser(const QString& path);

} // namespace Korvid::LocalContent
