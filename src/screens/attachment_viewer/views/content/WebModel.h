#pragma once

#include "framework/tasks/NewestWins.h"
#include "screens/attachment_viewer/views/ViewerModelBase.h"
#include "ui/web/WebViewSource.h"

namespace Korvid {

/// A text or HTML file on the device. A text is shown in a read-only editor page, which is handed the text once it has
/// loaded; an HTML file is shown as it is written, but without its scripts. UI thread.
class WebModel final : public ViewerModelBase {
public:
    enum class ContentType { Text, Html };

private:
    DERIVED_VALUE(QString, FilePath, AttachmentHandler()->File())
    /// The editor page for a text, at once; an HTML file's own text once the file has been read on the pool, and
    /// empty until then, without a file and after a failed read (which the error page tells).
    STORED_VALUE(WebViewSource, FileContent)
    DERIVED_VALUE(QString, JsFunctionName, GetJsFunctionName(FilePath()))
    /// Anyone may have written an HTML file.
    DERIVED_VALUE(bool, IsContentInert, GetContentType(FilePath()) == ContentType::Html)

public:
    explicit WebModel(std::shared_ptr<IAttachmentHandler> handler);

    /// By the file's extension, in any case: ".txt" and ".log" are texts, ".htm" and ".html" HTML. Throws
    /// NotSupportedException for any other.
    static ContentType GetContentType(const QString& filePath);
    /// The page function that gets the file: "loadText" for a text, "loadContent" for HTML.
    static QString GetJsFunctionName(const QString& filePath);
    /// The editor page for a text, with its editor inside, so that it needs no network.
    static WebViewSource EditorContent();

private:
    void ShowFile(const QString& filePath);
    Task<> ReadHtmlAsync(QString filePath, NewestWins::Ticket reading);

    /// A read that a later file overtook sets nothing.
    NewestWins readings_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
