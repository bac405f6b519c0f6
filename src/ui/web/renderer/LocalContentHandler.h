#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "ui/web/content/LocalContent.h"

#include <QWebEngineUrlSchemeHandler>

#include <functional>
#include <optional>

namespace Korvid {

/// Answers one web view's requests for LocalContent, and fails each that it does not serve. Belongs to the UI thread.
class LocalContentHandler : public QWebEngineUrlSchemeHandler {
public:
    using FileSource = std::function<std::optional<LocalContent::Response>(const QString& path)>;

    explicit LocalContentHandler(FileSource files) : files_(std::move(files)) {}

    /// Must come before the browser starts.
    static void RegisterScheme();

    /// Serves the text in place of the one before, and gives a new address for it. The browser's own way to show a
    /// text ends at 2 MB.
    QUrl PublishHtml(const QString& html);
    static bool IsPublishedHtml(const QUrl& url);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    std::optional<LocalContent::Response> Find(const QUrl& url) const;

    FileSource files_;
    QByteArray html_;
    int htmlCount_ = 0;
    const ThreadAffinity thread_;
};

} // namespace Korvid
