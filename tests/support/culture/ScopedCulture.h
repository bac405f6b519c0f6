#pragma once

#include "foundation/culture/CultureService.h"
#include "foundation/culture/CultureUtils.h"
#include "foundation/texts/Texts.h"
#include "support/services/ScopedService.h"

namespace Korvid {

/// Provides `Service::CultureService` and sets the language of the texts, for as long as it exists.
class ScopedCulture {
public:
    /// Without `region` the formats are those of `language`.
    explicit ScopedCulture(const QString& language = u"en-US"_s, const QString& region = {}) {
        const Culture culture = Culture::Find(language).value();
        CultureUtils::InitCultureInfo(culture, Culture::Find(region).value_or(culture), culture.Name());
    }

    ~ScopedCulture() {
        QLocale::setDefault(previousLocale_);
        Texts::SetLanguage(previousLanguage_);
    }

private:
    const QLocale previousLocale_;
    const Culture previousLanguage_ = Texts::Language();
    const ScopedService service_{Service::CultureService, std::make_shared<CultureService>()};
};

} // namespace Korvid
