/*
 * Answers requests under the application's own scheme from three sources: the last published HTML
 * text, files supplied by the view, and packaged resources below "/web/". Requests from foreign
 * origins, unknown paths and exceptions all end in the same "not found".
 */
#include "ui/web/renderer/LocalContentHandler.h"

#include "foundation/logging/Log.h"
#include "framework/support/Format.h"

#include <QBuffer>
#include <QMimeDatabase>
#include <QUrlQuery>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace Korvid {
namespace {

/// Scripts and pictures can be embedded across origins, so the browser's own rules are not enough.
bool IsOwnRequest(const QWebEngineUrlRequestJob& job) {
    // A load that the application starts itself has no initiator.
    return job.initiator().isEmpty() || job.initiator() == QUrl(LocalContent::Origin);
}

std::optional<LocalContent::Response> OpenPackaged(const QString& path) {
    // The colon selects Qt's resource system: "/web/a.js" opens ":/web/a.js".
    auto file = std::make_unique<QFile>(u':' + path);
    if (!file->open(QIODevice::ReadOnly))
        return std::nullopt;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return LocalContent::Response{type.name().toUtf8(), std::move(file)};
}

} // namespace

void LocalContentHandler::RegisterScheme() {
    QWebEngineUrlScheme scheme(LocalContent::Scheme);
    // Gives the addresses a host, and with it the origin that IsOwnRequest compares.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl LocalContentHandler::PublishHtml(const QString& html) {
    thread_.Check();
    // The byte-order mark outranks whatever encoding the text claims to have.
    html_ = "\xEF\xBB\xBF" + html.toUtf8();
    // The count makes each address new to the browser, the second being "/html?2", yet all of them
    // serve the latest text.
    return QUrl(Format("{}/html?{}", LocalContent::Origin, ++htmlCount_));
}

bool LocalContentHandler::IsPublishedHtml(const QUrl& url) {
    return url.scheme() == QLatin1StringView(LocalContent::Scheme) && url.path() == u"/html";
}

void LocalContentHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    thread_.Check();
    try {
        if (auto response = IsOwnRequest(*job) ? Find(job->requestUrl()) : std::nullopt) {
            // The job reads the body after this method has returned, so the body is released here
            // and deleted once the job is gone.
            QIODevice* const body = response->Body.release();
            connect(job, &QObject::destroyed, body, &QObject::deleteLater);
            job->reply(response->ContentType, body);
            return;
        }
    } catch (...) {
        // Logged and not passed on, so that the browser still gets an answer below.
        Log::LogErrorException(std::current_exception(), "A web page's request for local content failed.");
    }
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}

std::optional<LocalContent::Response> LocalContentHandler::Find(const QUrl& url) const {
    if (IsPublishedHtml(url)) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(html_);
        buffer->open(QIODevice::ReadOnly);
        return LocalContent::Response{"text/html", std::move(buffer)};
    }
    // Resolves ".." before the prefix is tested: "/web/../x" becomes "/x" and is not served.
    const QString path = QDir::cleanPath(url.path());
    if (path == u"/file")
        return files_(QUrlQuery(url).queryItemValue(u"file"_s, QUrl::FullyDecoded));
    return path.startsWith(u"/web/") ? OpenPackaged(path) : std::nullopt;
}

} // namespace Korvid
