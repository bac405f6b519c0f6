#pragma once

#include <QRectF>

namespace Korvid {

/// Where the parts of a page lie, in its own coordinates.
struct PageLayoutInfo {
    QRectF Header;
    QRectF Footer;
    QRectF Body;
};

} // namespace Korvid
