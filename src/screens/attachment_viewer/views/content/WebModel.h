#pragma once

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
    DERIVED_VALUE(WebViewSource, FileContent, ReadFileContent(FilePath()))
    DERIVED_VALUE(QString, JsFunctionName, GetJsFunctionName(FilePath()))
    /// Anyone may have written an HTML file.
    DERIVED_VALUE(bool, IsContentInert, GetContentType(FilePath()) == ContentType::Html)

public:
    explicit WebModel(std::shared_ptr<IAttachmentHandler> handler) : ViewerModelBase(std::move(handler)) {}

    /// By the file's extension, in any case: ".txt" and ".log" are texts, ".htm" and ".html" HTML. Throws
    /// NotSupportedException for any other.
    static ContentType GetContentType(const QString& filePath);
    /// The page function that gets the file: "loadText" for a text, "loadContent" for HTML.
    static QString GetJsFunctionName(const QString& filePath);
    /// The editor page for a text, with its editor inside, so that it needs no network; the file's own text for HTML,
    /// and an empty one without a file.
    static WebViewSource ReadFileContent(const QString& filePath);
    static QString GetFileContent(const QString& filePath);
};

} // namespace Korvid
