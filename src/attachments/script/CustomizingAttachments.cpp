#include "attachments/script/CustomizingAttachments.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "foundation/utilities/ConvertExtension.h"
#include "framework/tasks/Executor.h"
#include "navigation/IViewServices.h"
#include "platform/desktop/IPlatformServices.h"
#include "platform/files/IFileManager.h"
#include "script_api/files/AttachmentElementsUtility.h"
#include "script_api/files/IAttachmentManager.h"
#include "script_api/files/ScriptAttachment.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/objects/CachedJsObject.h"

namespace Korvid {
namespace {

/// The category as the picker knows it, or none for a name that is no category, which then offers every file.
std::optional<QString> KnownCategory(const std::optional<QString>& name) {
    static const QStringList categories{u"Images"_s, u"Videos"_s, u"ImagesAndVideos"_s, u"Pdf"_s, u"Text"_s};
    if (!name)
        return std::nullopt;
    for (const QString& category : categories) {
        if (category.compare(*name, Qt::CaseInsensitive) == 0)
            return category;
    }
    return std::nullopt;
}

} // namespace

CustomizingAttachments::CustomizingAttachments(std::shared_ptr<IAttachmentManager> attachments,
                                               std::shared_ptr<IDataManager> data, std::shared_ptr<IViewServices> views,
                                               std::shared_ptr<IPlatformServices> platform)
    : attachments_(std::move(attachments)),
      views_(std::move(views)),
      platform_(std::move(platform)),
      downloadHandlers_(std::move(data)) {}

std::vector<ScriptModule> CustomizingAttachments::ProvidedInterfaces() {
    using Self = CustomizingAttachments;
    return {{.Name = u"attachments"_s,
             .Methods = {
                 {"TakePictureAsync", this, &Self::TakePictureAsync, Executor::Ui()},
                 {"SelectFileFromGalleryAsync", this, &Self::SelectFileFromGalleryAsync, Executor::Ui()},
                 {"SelectFileAsync", this, &Self::SelectFileAsync, Executor::Ui()},
                 {"ShareContentAsync", this, &Self::ShareContentAsync, Executor::Ui()},
                 {"RegisterAttachmentDownloadHandler", this, &Self::RegisterAttachmentDownloadHandler},
             }}};
}

Task<Value> CustomizingAttachments::TakePictureAsync(JsSnapshot options) {
    PictureOption picture;
    // A fraction or a size beyond any picture is refused before the camera opens.
    if (options)
        picture.MaxPixelDimension = ToNullableInt(options->GetOr<std::optional<double>>("maxDimension", {}));
    co_return co_await DescribeAsync(co_await views_->TakePictureAsync(picture), true, false);
}

Task<Value> CustomizingAttachments::SelectFileFromGalleryAsync() {
    co_return co_await DescribeAsync(co_await views_->SelectFileFromGalleryAsync(), false, true);
}

Task<Value> CustomizingAttachments::SelectFileAsync(JsSnapshot options) {
    std::optional<QString> category;
    if (options)
        category = options->GetOr<std::optional<QString>>("formatCategory", {});
    co_return co_await DescribeAsync(co_await views_->SelectFileAsync(KnownCategory(category), {}), false, true);
}

Task<Value> CustomizingAttachments::DescribeAsync(std::optional<FileInfo> picked, bool deleteFile,
                                                  bool includeFileName) {
    if (!picked)
        co_return Value::Undefined();
    const AttachmentBaseInfo saved = co_await attachments_->SaveFileAsync(*picked, false);
    // Only once the copy is safe: a failing deletion leaves both.
    if (deleteFile)
        co_await Service::FileManager->DeleteFileAsync(picked->FullName());
    co_return ScriptAttachment::Describe(saved, includeFileName ? picked->DisplayName() : QString());
}

Task<> CustomizingAttachments::ShareContentAsync(QString id, QString title) {
    if (title.trimmed().isEmpty())
        throw JsApiInvalidUsageException(u"Title is null or only consists of white space(s)."_s);
    const std::shared_ptr<IAttachmentHandler> handler = co_await attachments_->GetAttachmentHandlerAsync(id);
    if (!handler)
        throw JsApiInvalidUsageException(u"Attachment not found."_s);
    // A planned download has its file name long before its file is there.
    const QString file = handler->File();
    if (file.isEmpty() || co_await AttachmentElementsUtility::FileIsMissingAsync(file))
        throw JsApiInvalidUsageException(u"Attachment data is not available."_s);
    co_await platform_->ShareContentAsync(file, title);
}

void CustomizingAttachments::RegisterAttachmentDownloadHandler(QString id, double priority, QString parentObjectPath,
                                                               JsObjectPtr handler) {
    // Refused here, naming the call: one that is no function could only fail each time an attachment comes.
    if (!handler || !handler->IsFunction())
        throw ScriptOptionException(u"argument 4"_s, u"a function"_s,
                                    handler ? DescribeScriptValue(Value(handler)) : u"null or undefined"_s,
                                    u"registerAttachmentDownloadHandler"_s);
    downloadHandlers_.Register({.Id = std::move(id),
                                .Priority = priority,
                                .ParentObjectPath = std::move(parentObjectPath),
                                .Handler = std::move(handler)});
}

Task<AttachmentDownloadHandlerResult> CustomizingAttachments::QueryAttachmentDownloadHandlersAsync(
    [[maybe_unused]] std::shared_ptr<const BusinessModel> model,
    std::vector<const BaseObjectDefinition*> parentRecordTypes, QString uid) {
    // Held by this frame, the model keeps the definitions alive until the answer is there.
    co_return co_await downloadHandlers_.QueryAsync(std::move(parentRecordTypes), std::move(uid));
}

Task<> CustomizingAttachments::ResetAsync() {
    downloadHandlers_.Clear();
    return {};
}

} // namespace Korvid
