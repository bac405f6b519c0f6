#include "attachments/backends/FileNames.h"

namespace Korvid {

bool IsSingleFileName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    return std::ranges::none_of(name, [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"<>:\"/\\|?*").contains(c);
    });
}

} // namespace Korvid
