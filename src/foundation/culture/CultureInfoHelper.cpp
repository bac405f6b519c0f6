#include "foundation/culture/CultureInfoHelper.h"

#include "foundation/culture/CultureUtils.h"

namespace Korvid::CultureInfoHelper {

namespace {

/// Not QLocale::system(), which mixes the variables into one locale and cannot be changed by a test.
Culture FirstNamedBy(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        for (const QString& name : qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts)) {
            const QString tag = name.section(u'.', 0, 0).section(u'@', 0, 0).replace(u'_', u'-');
            if (const auto culture = Culture::Find(CultureUtils::ToPlatformLanguage(tag)))
                return *culture;
        }
    }
    return {};
}

} // namespace

Culture GetCurrentCulture() {
    return FirstNamedBy({"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"});
}

Culture GetLanguageCulture() {
    return FirstNamedBy({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
}

} // namespace Korvid::CultureInfoHelper
