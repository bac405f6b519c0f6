#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "ui/elements/divider/DividerGeometry.h"

#include <QQuickPaintedItem>

namespace Korvid {

/// Paints a divider's rule: its segments as lines across the middle of the item, `strokeWidth` units thick. Belongs
/// to the UI thread.
class DividerRule : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY appearanceChanged)
    Q_PROPERTY(double strokeWidth MEMBER strokeWidth_ NOTIFY appearanceChanged)

public:
    explicit DividerRule(QQuickItem* parent = nullptr);

    void SetSegments(QList<DividerGeometry::Segment> segments);
    const QList<DividerGeometry::Segment>& Segments() const { return segments_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void appearanceChanged();

private:
    QColor color_;
    double strokeWidth_ = 2;
    QList<DividerGeometry::Segment> segments_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
