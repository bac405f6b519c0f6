#pragma once

#include "framework/tasks/Task.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/objects/Undefinable.h"

#include <QString>

#include <optional>

namespace Korvid {

class IViewServices;

/// The script module `clipboard/v1`: plain text to and from the system clipboard, which it touches only on the UI
/// thread. Stateless; any thread.
class CustomizingClipboardService final : public ICustomizationInterfaceProvider {
public:
    explicit CustomizingClipboardService(std::shared_ptr<IViewServices> views);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// Ends once the text is on the clipboard and the user has been told so.
    Task<> SaveToClipboardAsync(std::optional<QString> value, Undefinable<std::optional<QString>> contentDescription);
    /// Null when the clipboard holds no text.
    Task<std::optional<QString>> GetClipboardContentAsync();

    /// "{description} copied to clipboard", or a general message for a missing or blank description.
    static QString CreateMessage(const Undefinable<std::optional<QString>>& contentDescription);

private:
    const std::shared_ptr<IViewServices> views_;
};

} // namespace Korvid
