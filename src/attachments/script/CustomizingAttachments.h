#pragma once

#include "attachments/script/AttachmentDownloadHandlers.h"
#include "packages/IJsObjectRegistryImplementer.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

namespace Korvid {

class FileInfo;
class IAttachmentManager;
class IPlatformServices;
class IViewServices;

/// The script module `attachments/v1`: a photo or file that the user picks becomes a new attachment, whose
/// description the script puts on a record; an attachment's file can be shared; and download handlers decide per
/// record path whether attachments come at once or when opened. The pickers and the store run on the UI thread,
/// registrations on the script thread.
class CustomizingAttachments final : public ICustomizationInterfaceProvider,
                                     public ICustomizingAttachmentsInternal,
                                     public IJsObjectRegistryImplementer {
public:
    CustomizingAttachments(std::shared_ptr<IAttachmentManager> attachments, std::shared_ptr<IDataManager> data,
                           std::shared_ptr<IViewServices> views, std::shared_ptr<IPlatformServices> platform);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// `{ maxDimension }` scales the photo down to that longer side. The camera's file is gone afterwards. Each of the
    /// three resolves with undefined when the user picks nothing.
    Task<Value> TakePictureAsync(JsSnapshot options);
    Task<Value> SelectFileFromGalleryAsync();
    /// `{ formatCategory }`: "Images", "Videos", "ImagesAndVideos", "Pdf" or "Text" in any case; any other offers
    /// every kind of file.
    Task<Value> SelectFileAsync(JsSnapshot options);
    Task<> ShareContentAsync(QString id, QString title);
    void RegisterAttachmentDownloadHandler(QString id, double priority, QString parentObjectPath, JsObjectPtr handler);

    Task<AttachmentDownloadHandlerResult>
    QueryAttachmentDownloadHandlersAsync(std::shared_ptr<const BusinessModel> model,
                                         std::vector<const BaseObjectDefinition*> parentRecordTypes,
                                         QString uid) override;

    Task<> ResetAsync() override;
    /// The reloaded scripts register again, and replace or join what is there.
    Task<> ResetForHotReloadAsync() override { return {}; }

private:
    /// Saves the picked file as a new attachment; undefined for none.
    Task<Value> DescribeAsync(std::optional<FileInfo> picked, bool deleteFile, bool includeFileName);

    const std::shared_ptr<IAttachmentManager> attachments_;
    const std::shared_ptr<IViewServices> views_;
    const std::shared_ptr<IPlatformServices> platform_;
    AttachmentDownloadHandlers downloadHandlers_;
};

} // namespace Korvid
