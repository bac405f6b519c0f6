#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QQuickItem>

#include <optional>

namespace Korvid {

/// The base of an item that places its children. Belongs to the UI thread.
///
/// `LayOut` runs once before the next frame, after the size has changed, or a child has come, gone, moved in a
/// Repeater, or changed its implicit size or visibility. Call `polish()` for any other reason. A hidden layout waits
/// until it is shown, because all its children count as hidden too.
class ChildLayout : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    explicit ChildLayout(QQuickItem* parent);
    ~ChildLayout() override;

    /// Places the children and sets the implicit size. A failure becomes a QML warning.
    virtual void LayOut() = 0;
    /// Whether `LayOut` runs at once, rather than before the next frame, until the window first polishes the layout:
    /// for a small layout whose holder is built with it and takes the size that it has then, such as a card in a list.
    virtual bool LaysOutAtOnceWhileBuilt() const { return false; }
    /// Whether a change of the height alone asks for a pass: not for a layout whose places follow from its width, and
    /// whose height follows from them, for its own pass would ask for another that changes nothing.
    virtual bool PlacesByHeight() const { return true; }

    /// In order, without Repeaters.
    QList<QQuickItem*> Children() const;
    QList<QQuickItem*> VisibleChildren() const;
    static QList<QSizeF> ImplicitSizesOf(const QList<QQuickItem*>& items);
    /// The implicit size like `ImplicitSizesOf`, or none for a missing or hidden item.
    static std::optional<QSizeF> ImplicitSizeIfShown(const QQuickItem* item);
    /// On whole pixels, which keeps text and lines sharp. Neighbours that touched still do.
    static void Place(QQuickItem& item, const QRectF& bounds);

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    /// For the entry points that a layout adds, such as its setters.
    const ThreadAffinity thread_;

private:
    void updatePolish() final;
    /// At once while the layout is being built, else before the next frame.
    void Request();
    void LayOutNow();
    void WatchRepeaters();

    bool isPolished_ = false;
    bool isLayingOut_ = false;
};

} // namespace Korvid
