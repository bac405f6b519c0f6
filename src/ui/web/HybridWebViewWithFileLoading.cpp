#include "ui/web/HybridWebViewWithFileLoading.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "platform/files/IFileManager.h"

namespace Korvid {

void HybridWebViewWithFileLoading::SetFileUri(const QString& path) {
    thread_.Check();
    if (fileUri_ == path)
        return;
    fileUri_ = path;
    showings_.End();
    // The next completed load gets it, and a page that has loaded already gets it now too: it may come after the
    // page, which then never loads again, or while the page loads once more, which would lose what it is given now.
    isFilePending_ = !path.isEmpty();
    Q_EMIT fileUriChanged();
    if (isFilePending_ && hasLoaded_)
        ShowFile();
}

void HybridWebViewWithFileLoading::OnLoadFinished(const QUrl& uri) {
    thread_.Check();
    hasLoaded_ = true;
    const bool isFileDue = std::exchange(isFilePending_, false);
    HybridWebView::OnLoadFinished(uri);
    if (isFileDue)
        ShowFile();
}

std::optional<LocalContent::Response> HybridWebViewWithFileLoading::OnFileRequested(const QString& path) {
    thread_.Check();
    // The page may be an attachment that anyone wrote.
    if (path.isEmpty() || path != fileUri_)
        return std::nullopt;
    try {
        return LocalContent::Response{
            contentType_.toUtf8(),
            Service::FileManager->OpenFile(path, FileMode::Open, FileAccess::Read, FileShare::ReadWrite)};
    } catch (...) {
        Detach(
            Service::ViewServices->ShowErrorOnErrorPageAsync(std::current_exception(), Texts::General("OpenPDFError")));
        return std::nullopt;
    }
}

Task<> HybridWebViewWithFileLoading::ShowFileAsync(QString path) {
    const NewestWins::Ticket showing = showings_.Begin();
    const QString function = jsFunctionName_.isEmpty() ? functionName_ : jsFunctionName_;
    QString argument;
    std::exception_ptr failure;
    if (jsFunctionName_ != u"loadText") {
        argument = LocalContent::GetFileUrlForBrowser(path).toString(QUrl::FullyEncoded);
    } else if (!path.isEmpty()) {
        try {
            const std::shared_ptr<IFileManager> files = Service::FileManager.Get();
            argument = co_await showing.Guard(files->ReadAllTextFromFileAsync(path, files->Limits().ShownFile));
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // An overtaken read ends here, also when it failed: the view may be gone.
    showing.ThrowIfOvertaken();
    // An empty page would look like an empty file.
    if (failure)
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure, Texts::General("OpenFileError"));
    else
        CallJsFunction(function, {argument});
}

} // namespace Korvid
