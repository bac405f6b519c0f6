#pragma once

#include "foundation/records/PageLayoutInfo.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QQuickItem>

namespace Korvid {

/// The root of a page, which tells the menus that open from it where its parts lie. Belongs to the UI thread.
///
/// The rectangles are in the page's own coordinates. Without a `bodyBounds`, the whole page is the body.
class PageLayoutInfoProvider : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF headerBounds MEMBER headerBounds_ NOTIFY layoutInfoChanged)
    Q_PROPERTY(QRectF bodyBounds MEMBER bodyBounds_ NOTIFY layoutInfoChanged)
    Q_PROPERTY(QRectF footerBounds MEMBER footerBounds_ NOTIFY layoutInfoChanged)
    /// For as long as the footer is the toolbar of the edit whose menu is open.
    Q_PROPERTY(bool footerKeepsMenusOpen MEMBER footerKeepsMenusOpen_ NOTIFY layoutInfoChanged)

public:
    explicit PageLayoutInfoProvider(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// In window coordinates.
    PageLayoutInfo GetLayoutInfo() const;
    /// `point` is in window coordinates. What lies above or below the page, such as the title bar, closes no menu.
    bool ShouldCloseMenuOnPointClick(QPointF point) const;

Q_SIGNALS:
    void layoutInfoChanged();

private:
    QRectF headerBounds_;
    QRectF bodyBounds_;
    QRectF footerBounds_;
    bool footerKeepsMenusOpen_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
