#pragma once

#include "ui/pages/frame/views/HeaderCollapseController.h"

#include <QQuickItem>

namespace Korvid {

/// Lets a list's scrolling collapse a header as a page does: the list reports its position and the end of each
/// gesture, and the driver gives the header its height and snaps the list.
class HeaderScrollDriver : public QObject {
    Q_OBJECT
    /// The room that the list keeps free above its content for the expanded header.
    Q_PROPERTY(qreal spacerHeight MEMBER spacerHeight_ NOTIFY spacerHeightChanged)

public:
    void Attach(QQuickItem* header, QQuickItem* list) {
        header_ = header;
        list_ = list;
        controller_.NotifyHeaderSizeChanged(header->implicitHeight(), header->property("collapsedHeight").toReal());
    }

    Q_INVOKABLE void scrolled(qreal y) { controller_.NotifyScroll(false, y); }
    Q_INVOKABLE void ended() {
        if (const qreal y = controller_.NotifyScrollEnded(); !std::isnan(y))
            list_->setProperty("contentY", y);
    }

Q_SIGNALS:
    void spacerHeightChanged();

private:
    qreal spacerHeight_ = 0;
    QQuickItem* header_ = nullptr;
    QQuickItem* list_ = nullptr;
    HeaderCollapseController controller_{[this](qreal spacerHeight, qreal) {
                                             spacerHeight_ = spacerHeight;
                                             Q_EMIT spacerHeightChanged();
                                         },
                                         [this](qreal expandedPercentage, qreal) {
                                             header_->setHeight(controller_.HeaderCollapsedHeight() +
                                                                expandedPercentage * controller_.HeaderExpandDelta());
                                         }};
};

} // namespace Korvid
