#include "ui/pages/frame/PageLayout.h"

namespace Korvid {

PageLayout ParsePageLayout(QStringView name) {
    const QStringView trimmed = name.trimmed();
    // A member's value in digits counts as its name, as where the script gives it as a number.
    bool isNumber = false;
    const int value = trimmed.toInt(&isNumber);
    if (isNumber)
        return value == 0 ? PageLayout::Stretched : PageLayout::Boxed;
    return trimmed.compare(u"stretched", Qt::CaseInsensitive) == 0 ? PageLayout::Stretched : PageLayout::Boxed;
}

ElementStyle ParseElementStyle(QStringView name) {
    return name.compare(u"plain", Qt::CaseInsensitive) == 0 ? ElementStyle::Plain : ElementStyle::Wrapped;
}

} // namespace Korvid
