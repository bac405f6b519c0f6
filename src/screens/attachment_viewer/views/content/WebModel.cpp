#include "screens/attachment_viewer/views/content/WebModel.h"

#include "foundation/services/Service.h"
#include "foundation/streams/EmbeddedResourceUtility.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"
#include "platform/files/IFileManager.h"

#include <QFileInfo>

namespace Korvid {
namespace {

/// The editor page as it is shown: its library takes the place of the placeholder. Made once, as it never changes.
const QString& EditorPage() {
    static const QString page = [] {
        QString text = EmbeddedResourceUtility::ReadEmbeddedResource(u"Korvid/AttachmentViewer/TextEditorPage.html"_s);
        return text.replace(u"aceEditorScript"_s,
                            EmbeddedResourceUtility::ReadEmbeddedResource(u"web/Assets/ace.js"_s));
    }();
    return page;
}

} // namespace

WebModel::ContentType WebModel::GetContentType(const QString& filePath) {
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    if (suffix == u"html" || suffix == u"htm")
        return ContentType::Html;
    if (suffix == u"txt" || suffix == u"log")
        return ContentType::Text;
    throw NotSupportedException(u"Unsupported Type for WebViewSource view viewer"_s);
}

QString WebModel::GetJsFunctionName(const QString& filePath) {
    return GetContentType(filePath) == ContentType::Text ? u"loadText"_s : u"loadContent"_s;
}

WebViewSource WebModel::ReadFileContent(const QString& filePath) {
    if (GetContentType(filePath) == ContentType::Text)
        return WebViewSource::FromHtml(EditorPage());
    return WebViewSource::FromHtml(GetFileContent(filePath));
}

QString WebModel::GetFileContent(const QString& filePath) {
    if (filePath.isEmpty())
        return {};
    const std::shared_ptr<IFileManager> files = Service::FileManager.Get();
    try {
        return files->ReadAllTextFromFile(filePath, files->Limits().ShownFile);
    } catch (const TooLargeException&) {
        // Whoever sent the file decides its size: the page stays empty and the error page says why.
        Detach(Service::ViewServices->ShowErrorOnErrorPageAsync(std::current_exception(),
                                                                Texts::General("OpenFileError")));
        return {};
    }
}

} // namespace Korvid
