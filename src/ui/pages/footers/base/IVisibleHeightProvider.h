#pragma once

#include <QRectF>

namespace Korvid {

/// A view at the bottom of a page that tells the page which part of it it covers, so that the page keeps its content
/// clear of it. Belongs to the UI thread.
class IVisibleHeightProvider {
public:
    virtual ~IVisibleHeightProvider() = default;

    /// In the coordinates of the window, where the view is drawn right now (translations included); empty while the
    /// view is not laid out.
    virtual QRectF GetBounds() const = 0;
};

} // namespace Korvid
