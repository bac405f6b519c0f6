#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "script_api/files/ScriptPathGuard.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/objects/FromScript.h"

namespace Korvid {

class IAttachmentManager;
class IFileManager;
class IViewServices;

/// The script module `files/v1`: files and folders of the device outside the application's own. Every path is
/// checked first (ScriptPathGuard). Stateless; any thread.
class CustomizingFilesService final : public ICustomizationInterfaceProvider {
public:
    struct Options {
        /// Besides the data folder, what scripts must not reach; ScriptPathGuard::ApplicationFolders gives the rest.
        QStringList ProtectedFolders;
        /// Where the platform keeps copies of the files that the user picks: inside the client's cache, yet the
        /// scripts' to read.
        QStringList PickedCopyFolders{PlatformServiceProvider::PickedCopiesFolder()};
    };

    CustomizingFilesService(std::shared_ptr<IFileManager> files, std::shared_ptr<IAttachmentManager> attachments,
                            std::shared_ptr<IViewServices> views, Options options);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    bool GetIsAvailable() const;
    QString CombinePath(QString base, QString path, QStringList morePaths) const;
    Task<bool> DoesDirectoryExistAsync(QString path);
    Task<bool> DoesFileExistAsync(QString path);
    /// `namePattern` is a regular expression that must match somewhere in an entry's name; none keeps every entry.
    Task<ValueList> GetDirectoryContentAsync(QString path, std::optional<QString> namePattern);
    /// Undefined when the user picks nothing.
    Task<Value> SelectAndReadTextFileAsync(JsSnapshot options);
    Task<QString> ReadTextFileAsync(QString path);
    /// Replaces the whole file with `content` in UTF-8, creating the missing folders on the way.
    Task<> WriteTextFileAsync(QString path, QString content);
    /// A missing file is no error.
    Task<> DeleteFileAsync(QString path);
    Task<ValueMap> GetAsAttachmentAsync(QString path);

private:
    /// Once availability and the guard allow it.
    CheckedPath Checked(const QString& path) const;
    Task<> EnsureDirectoryExistsAsync(QString path);

    const std::shared_ptr<IFileManager> files_;
    const std::shared_ptr<IAttachmentManager> attachments_;
    const std::shared_ptr<IViewServices> views_;
    const ScriptPathGuard guard_;
};

} // namespace Korvid
