#pragma once

#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

class ICultureService;

/// The script module "localization/v1" (also "localization/internal"): the user's language and region for the
/// scripts' translations and formats, over the bundled translation and date libraries. Its methods run on the script
/// thread.
class CustomizingLocalizationService final : public ICustomizationInterfaceProvider {
public:
    explicit CustomizingLocalizationService(std::shared_ptr<ICultureService> cultures);

    std::vector<ScriptModule> ProvidedInterfaces() override;

    /// Calls `setLanguage` once, at once, with the language and format cultures' names and the two duration formats.
    void SetChangeLanguageCallback(JsObjectPtr setLanguage);
    /// Tells the culture service's listeners, on the pool, that the scripts' translations changed.
    void NotifyTranslationsChanged();

    /// A duration text of the general table with the translation library's placeholders.
    static QString DurationFormat(const QString& key);

private:
    const std::shared_ptr<ICultureService> cultures_;
};

} // namespace Korvid
