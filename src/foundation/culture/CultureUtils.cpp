#include "foundation/culture/CultureUtils.h"

#include "foundation/culture/CultureInfoHelper.h"
#include "foundation/culture/ICultureService.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"

namespace Korvid::CultureUtils {

namespace {

Culture DefaultCulture() {
    return Culture::Find(ICultureService::DefaultCultureName()).value();
}

} // namespace

void InitCultureInfo(const Culture& language, const Culture& format, const QString& defaultName) {
    Service::CultureService->SetCultures(language, format, defaultName);
    QLocale::setDefault(language.Locale());
    Texts::SetLanguage(language);
}

void InitCultureInfoFromSystem() {
    // Scripts hand the names to their date and number libraries, which refuse the invariant culture's empty one.
    const Culture spoken = CultureInfoHelper::GetLanguageCulture();
    const Culture language = spoken.IsInvariant() ? DefaultCulture() : spoken;
    const Culture region = CultureInfoHelper::GetCurrentCulture();
    InitCultureInfo(language, region.IsInvariant() ? language : region, language.Name());
}

Culture GetCultureInfo(const QString& tag, const QString& defaultTag, const QList<Culture>& cultures) {
    const QString platformTag = ToPlatformLanguage(tag);
    const auto culture = platformTag.size() > 2 ? Culture::Find(platformTag) : std::nullopt;
    return culture ? *culture : GetFallbackCulture(defaultTag, platformTag, cultures);
}

Culture GetFallbackCulture(const QString& defaultTag, const QString& tag, const QList<Culture>& cultures) {
    const QString language = tag.section(u'-', 0, 0);
    for (const Culture& culture : cultures) {
        if (!culture.IsInvariant() && culture.LanguageCode() == language)
            return culture;
    }
    return Culture::Find(defaultTag).value_or(Culture());
}

std::optional<Culture> GetFormatCulture(const QString& name, const QList<Culture>& cultures) {
    for (const Culture& culture : cultures) {
        if (!name.isEmpty() && culture.Name().compare(name, Qt::CaseInsensitive) == 0)
            return culture;
    }
    return std::nullopt;
}

QString ToPlatformLanguage(const QString& tag) {
    if (tag == u"in-ID")
        return u"id-ID"_s;
    if (tag == u"gsw-CH" || tag == u"gsw")
        return u"de-CH"_s;
    return tag;
}

} // namespace Korvid::CultureUtils
