#include "packages/localization/CustomizingLocalizationService.h"

#include "foundation/culture/ICultureService.h"
#include "foundation/texts/Texts.h"
#include "framework/tasks/Executor.h"
#include "scripting/modules/ScriptModule.h"

namespace Korvid {

CustomizingLocalizationService::CustomizingLocalizationService(std::shared_ptr<ICultureService> cultures)
    : cultures_(std::move(cultures)) {}

std::vector<ScriptModule> CustomizingLocalizationService::ProvidedInterfaces() {
    return {{.Name = u"localization"_s,
             .Versions = {u"v1"_s, u"internal"_s},
             .Wrapper = u":/packages/localization/localization.js"_s,
             .Methods = {
                 {"SetChangeLanguageCallback", this, &CustomizingLocalizationService::SetChangeLanguageCallback},
                 {"NotifyTranslationsChanged", this, &CustomizingLocalizationService::NotifyTranslationsChanged},
             }}};
}

QString CustomizingLocalizationService::DurationFormat(const QString& key) {
    return Texts::General(key)
        .replace(u"{0}"_s, u"%{days}"_s)
        .replace(u"{1}"_s, u"%{hours}"_s)
        .replace(u"{2}"_s, u"%{minutes}"_s);
}

void CustomizingLocalizationService::SetChangeLanguageCallback(JsObjectPtr setLanguage) {
    // On the script thread the call runs at once, so the module knows the cultures before the package's code runs.
    Detach(setLanguage->CallSynchronousThisAsync(
        {cultures_->LanguageCulture().Name(), cultures_->FormatCulture().Name(), DurationFormat(u"ApiDurationFormat"_s),
         DurationFormat(u"ApiDurationFormatWithDays"_s)}));
}

void CustomizingLocalizationService::NotifyTranslationsChanged() {
    // Listeners must never run on the script thread.
    Detach(Executor::Pool()->RunAsync([cultures = cultures_] { cultures->NotifyTranslationsChanged(); }));
}

} // namespace Korvid
