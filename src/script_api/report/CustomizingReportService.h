#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "script_api/files/ScriptPathGuard.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

#include <optional>

namespace Korvid {

class IAttachmentManager;
class IFileManager;
class IHttpClientProvider;

/// The script module `report`, as `report/internal` and `report/vExperimental`: report templates in, finished reports
/// out as attachments. Stateless; any thread.
class CustomizingReportService final : public ICustomizationInterfaceProvider {
public:
    struct Options {
        /// Where a report waits while the attachment store copies it.
        QString TemporaryFolder;
        /// The installed package, whose templates scripts may read although it lies in the data folder.
        QString PackageFolder;
    };

    CustomizingReportService(std::shared_ptr<IFileManager> files, std::shared_ptr<IAttachmentManager> attachments,
                             std::shared_ptr<IHttpClientProvider> http, Options options);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// `fileExtension` comes without its dot. The description has no "Title".
    Task<ValueMap> CreateReportAttachmentAsync(std::optional<QString> content, std::optional<QString> fileExtension);
    /// An http or https address is fetched, with the cookies of scripts' calls only; a path must pass the guard of the
    /// file module, which lets the package's own folder through.
    Task<QString> ReadTemplateSourceAsync(QString path);

private:
    const std::shared_ptr<IFileManager> files_;
    const std::shared_ptr<IAttachmentManager> attachments_;
    const std::shared_ptr<IHttpClientProvider> http_;
    const QString temporaryFolder_;
    const ScriptPathGuard guard_;
};

} // namespace Korvid
