#include "foundation/culture/CultureService.h"

namespace Korvid {

Culture CultureService::LanguageCulture() const {
    const std::lock_guard lock(mutex_);
    return language_;
}

Culture CultureService::FormatCulture() const {
    const std::lock_guard lock(mutex_);
    return region_;
}

QString CultureService::OriginalCulture() const {
    const std::lock_guard lock(mutex_);
    return originalCulture_;
}

void CultureService::SetCultures(Culture language, Culture region, QString originalCulture) {
    const std::lock_guard lock(mutex_);
    language_ = std::move(language);
    region_ = std::move(region);
    originalCulture_ = std::move(originalCulture);
}

} // namespace Korvid
