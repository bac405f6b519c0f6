#pragma once

#include "foundation/culture/Culture.h"
#include "framework/events/Event.h"

namespace Korvid {

/// Which culture texts are shown in, and which one numbers and dates are formatted with. Any thread.
class ICultureService {
public:
    virtual ~ICultureService() = default;

    /// Both are invariant until start-up has set them.
    virtual Culture LanguageCulture() const = 0;
    virtual Culture FormatCulture() const = 0;
    static QString DefaultCultureName() { return u"en-us"_s; }
    virtual QString OriginalCulture() const = 0;

    /// For start-up, through CultureUtils::InitCultureInfo.
    virtual void SetCultures(Culture language, Culture region, QString originalCulture) = 0;

    void NotifyTranslationsChanged() const { TranslationsChanged.Raise(); }
    /// The customization's translations changed. Raised on the notifying thread.
    Event<> TranslationsChanged;
};

} // namespace Korvid
