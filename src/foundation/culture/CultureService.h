#pragma once

#include "foundation/culture/ICultureService.h"

#include <mutex>

namespace Korvid {

/// Keeps the cultures that start-up chose. Any thread.
class CultureService final : public ICultureService {
public:
    Culture LanguageCulture() const override;
    Culture FormatCulture() const override;
    QString OriginalCulture() const override;
    void SetCultures(Culture language, Culture region, QString originalCulture) override;

private:
    mutable std::mutex mutex_;
    Culture language_;
    Culture region_;
    QString originalCulture_ = DefaultCultureName();
};

} // namespace Korvid
