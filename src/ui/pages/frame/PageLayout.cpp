#include "ui/pages/frame/PageLayout.h"

namespace Korvid {

PageLayout ParsePageLayout(QStringView name) {
    return name.compare(u"stretched", Qt::CaseInsensitive) == 0 ? PageLayout::Stretched : PageLayout::Boxed;
}

ElementStyle ParseElementStyle(QStringView name) {
    return name.compare(u"plain", Qt::CaseInsensitive) == 0 ? ElementStyle::Plain : ElementStyle::Wrapped;
}

} // namespace Korvid
