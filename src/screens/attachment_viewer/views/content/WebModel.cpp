#include "screens/attachment_viewer/views/content/WebModel.h"

#include "foundation/services/Service.h"
#include "foundation/streams/EmbeddedResourceUtility.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "framework/observables/Observe.h"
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

WebViewSource WebModel::EditorContent() {
    return WebViewSource::FromHtml(EditorPage());
}

WebModel::WebModel(std::shared_ptr<IAttachmentHandler> handler) : ViewerModelBase(std::move(handler)) {
    subscriptions_ += Follow([this] { return FilePath(); }, [this](const QString& path) { ShowFile(path); });
}

void WebModel::ShowFile(const QString& filePath) {
    const NewestWins::Ticket reading = readings_.Begin();
    if (filePath.isEmpty()) {
        SetFileContent({});
        return;
    }
    // The editor page is handed its text once it has loaded.
    if (GetContentType(filePath) == ContentType::Text) {
        SetFileContent(EditorContent());
        return;
    }
    SetFileContent({});
    Detach(ReadHtmlAsync(filePath, reading));
}

// Holds no reference of the model: its end overtakes the read, which then touches nothing of it.
Task<> WebModel::ReadHtmlAsync(QString filePath, NewestWins::Ticket reading) {
    const std::shared_ptr<IFileManager> files = Service::FileManager.Get();
    std::exception_ptr failure;
    try {
        const QString text =
            co_await reading.Guard(files->ReadAllTextFromFileAsync(filePath, files->Limits().ShownFile));
        SetFileContent(WebViewSource::FromHtml(text));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    reading.ThrowIfOvertaken();
    // Whoever sent the file decides its size, and it may have gone meanwhile: the page stays empty and the error page
    // says why.
    co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure, Texts::General("OpenFileError"));
}

} // namespace Korvid
