#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "ui/theme/layouts/ChildLayout.h"

#include <QPointer>

#include <limits>

namespace Korvid {

class PageLayoutInfoProvider;

/// Places its one child, a menu, beside an anchor and keeps it there. Belongs to the UI thread.
///
/// The container covers the window and takes no input. While it is visible, a press beside the menu raises
/// `closeRequested` and then goes on to its target. Without an anchor, the menu is centred.
class MenuContainerLayoutBase : public ChildLayout {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_WRITABLE_PROPERTY(QQuickItem*, anchorView, AnchorView, SetAnchorView, NOTIFY anchorViewChanged)
    /// Stands in for an `anchorView`, in window coordinates.
    Q_PROPERTY(QRectF anchorBounds MEMBER anchorBounds_ NOTIFY settingsChanged)
    /// The minimum wins over the maximum.
    Q_PROPERTY(qreal minWidth MEMBER minWidth_ NOTIFY settingsChanged)
    Q_PROPERTY(qreal maxWidth MEMBER maxWidth_ NOTIFY settingsChanged)
    /// A press on the anchor only closes the menu, and does not reach the anchor, which would open it again.
    Q_PROPERTY(bool shouldAddAnchorButton MEMBER shouldAddAnchorButton_ NOTIFY settingsChanged)

public:
    QQuickItem* AnchorView() const { return anchorView_; }
    void SetAnchorView(QQuickItem* anchor);

    /// `point` is in the container's coordinates.
    VIEW_INVOKABLE(bool, IsInMenu, (QPointF point) const, IsInMenuImpl(point))
    bool IsInMenuImpl(QPointF point) const;

Q_SIGNALS:
    void anchorViewChanged();
    void settingsChanged();
    void closeRequested(QPointF point);

protected:
    enum class AnchorKind { Button, MenuItem };

    MenuContainerLayoutBase(AnchorKind anchorKind, QQuickItem* parent);

    /// Everything is in the container's coordinates.
    virtual QRectF PlaceMenu(QSizeF menu, const QRectF& anchor) const = 0;
    /// The page that the anchor is in, if any. That of a sub-menu is its parent menu's. An anchor outside every page,
    /// such as a button of the title bar, has none: its menu is placed all the same and closes on any press beside it.
    PageLayoutInfoProvider* PageView() const;

    void LayOut() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* Menu() const;
    void WatchAnchor();
    void WatchWindow(QQuickWindow* window);
    /// Returns whether the press is used up.
    bool PreviewMousePress(QPointF windowPoint);

    const AnchorKind anchorKind_;
    QPointer<QQuickItem> anchorView_;
    QRectF anchorBounds_;
    qreal minWidth_ = 0;
    qreal maxWidth_ = std::numeric_limits<qreal>::infinity();
    bool shouldAddAnchorButton_ = true;
    /// Where the anchor was last seen, in window coordinates. The menu stays when a page update removes its anchor.
    std::optional<QRectF> lastAnchorViewBounds_;
    QQuickItem* const cover_;
    QPointer<QQuickWindow> watchedWindow_;
    QList<QMetaObject::Connection> anchorChanges_;
};

} // namespace Korvid
