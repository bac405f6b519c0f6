/*
 * Lets scripts store a generated text as an attachment and read the source of a report template.
 * For an attachment, the text goes into a newly named file in the temporary folder, the attachment
 * store saves that file, and the script gets a description of what was saved. For a template, the
 * scheme of the given text decides between a download and a file behind the path guard. The
 * members are set at construction and not replaced after it.
 */
#include "script_api/report/CustomizingReportService.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/guid/IGuidService.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/values/ValueExcerpt.h"
#include "platform/files/FileDictionaries.h"
#include "platform/files/FileStream.h"
#include "platform/files/IFileManager.h"
#include "platform/http/IHttpClientProvider.h"
#include "script_api/files/IAttachmentManager.h"
#include "script_api/files/ScriptAttachment.h"
#include "scripting/modules/ScriptModule.h"

namespace Korvid {

// guard_ is built from files_, because `files` has been moved from by then; files_ must therefore
// stay declared before guard_. An empty PackageFolder gives an empty list, not a list that holds
// an empty path.
CustomizingReportService::CustomizingReportService(std::shared_ptr<IFileManager> files,
                                                   std::shared_ptr<IAttachmentManager> attachments,
                                                   std::shared_ptr<IHttpClientProvider> http, Options options)
    : files_(std::move(files)),
      attachments_(std::move(attachments)),
      http_(std::move(http)),
      temporaryFolder_(std::move(options.TemporaryFolder)),
      guard_(ScriptPathGuard::ApplicationFolders(files_->ApplicationDataPath()),
             options.PackageFolder.isEmpty() ? QStringList() : QStringList{options.PackageFolder}) {}

std::vector<ScriptModule> CustomizingReportService::ProvidedInterfaces() {
    using Self = CustomizingReportService;
    return {{.Name = u"report"_s,
             .Versions = {u"internal"_s, u"vExperimental"_s},
             .Methods = {
                 {"CreateReportAttachmentAsync", this, &Self::CreateReportAttachmentAsync},
                 {"ReadTemplateSourceAsync", this, &Self::ReadTemplateSourceAsync},
             }}};
}

Task<ValueMap> CustomizingReportService::CreateReportAttachmentAsync(std::optional<QString> content,
                                                                     std::optional<QString> extension) {
    // Taken for an empty text, it would make an empty report that the script puts on a record as if it were written.
    if (!content)
        throw JsApiInvalidUsageException(
            u"The report's content is missing: createReportAttachmentAsync needs it as a text, not null or undefined."_s);
    // Taken for an empty text, it would make an attachment that no viewer knows how to open.
    if (!extension)
        throw JsApiInvalidUsageException(u"The report's file extension is missing: createReportAttachmentAsync needs "
                                         "it as a text such as 'html', not null or undefined."_s);
    const QString& fileExtension = *extension;
    // The extension becomes part of a path: 'x/../../a' would otherwise put the file outside the
    // temporary folder.
    if (fileExtension.contains(u'/') || fileExtension.contains(u'\\'))
        throw JsApiInvalidUsageException(
            Format("The file extension '{}' must not contain a directory separator.", Excerpt(fileExtension)));
    // The operating system ends a path at a NUL, so the file would get a shorter name than the one
    // built here.
    if (fileExtension.contains(QChar(0)))
        throw JsApiInvalidUsageException(u"The file extension must not contain a NUL character."_s);
    // The new identifier keeps concurrent reports from writing to the same file; 'html' is
    // appended to it as '.html'.
    const QString name = Service::GuidService->NewGuidAsString() + u'.' + fileExtension;
    // The longest name that a Linux file system takes, in bytes.
    if (name.toUtf8().size() > 255)
        throw JsApiInvalidUsageException(
            Format("The file extension of {} characters is too long for a file name.", fileExtension.size()));
    files_->CreateDirectory(temporaryFolder_);
    const QString path = JoinPath(temporaryFolder_, name);
    // Spans the steps from the write to the description, so that an exception in one of them also
    // removes the temporary file.
    try {
        co_await files_->WriteToFileAsync(path, content->toUtf8());
        const FileInfo info = co_await files_->GetFileInfoAsync(path);
        const AttachmentBaseInfo saved = co_await attachments_->SaveFileAsync(info, false);
        info.Delete();
        co_return ScriptAttachment::Describe(saved);
    } catch (...) {
        // C++ allows no co_await in a handler, so this deletion is a plain call.
        files_->DeleteFileSafe(path); // The store has its own copy, if any.
        throw;
    }
}

Task<QString> CustomizingReportService::ReadTemplateSourceAsync(QString path) {
    Log::LogInfo("Reading template source from path: '{}'", Excerpt(path));
    // Text that does not parse gives an empty QUrl, whose empty scheme leads to the file branch.
    // QUrl lowers the case of a scheme, so 'HTTP' matches below too.
    const QUrl address(path, QUrl::StrictMode);
    // 'C:/a.html' has the scheme 'c' and a relative path has none: both count as paths and go
    // through the guard.
    if (address.scheme() != u"http" && address.scheme() != u"https")
        co_return co_await files_->ReadAllTextFromFileAsync(guard_.Check(path).Given(), files_->Limits().ScriptFile);
    const std::shared_ptr<IHttpClient> client = http_->GetHttpClient();
    client->SetCookieScope(CookieScope::Scripts);
    co_return DecodeText(co_await DownloadAsync(client, address, files_->Limits().ScriptAnswer));
}

} // namespace Korvid
