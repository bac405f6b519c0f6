#include "screens/about/credits/LibraryCredits.h"

#include "foundation/streams/EmbeddedResourceUtility.h"
#include "foundation/texts/Texts.h"

namespace Korvid::LibraryCredits {

ApplicationInfoItemGroup Read() {
    // Lines of "key | name | rights holders | project page | notice | packages"; the build made the key's licence text
    // from the notice.
    ApplicationInfoItemGroup group{.Description = Texts::General(u"ApplicationInfoView_3rdPartyLibraries"_s)};
    const QString list = EmbeddedResourceUtility::ReadEmbeddedResource(u"texts/libraries.txt"_s);
    for (const QString& line : list.split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'|');
        if (fields.size() != 6)
            continue;
        group.InfoItems.append(std::make_shared<ApplicationInfoLibraryItem>(
            fields[1].trimmed(), QChar(0x00A9) + u" "_s + fields[2].trimmed(), QUrl(fields[3].trimmed()),
            Texts::Licence(fields[0].trimmed())));
    }
    return group;
}

} // namespace Korvid::LibraryCredits
