#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>

// Apart from the page's snackbar model of the same name (ui/controls/snackbar/).
namespace Korvid::PageFooters {

/// A host of no height that draws its one child directly above its top edge, across its width and at the child's own
/// height: showing, hiding or resizing what it holds never changes the height of the layout around it. The child's
/// size is measured once for each change that it reports and reused by every layout. In QML it is
/// `FooterSnackbarContainer`. Belongs to the UI thread.
class SnackbarContainer : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FooterSnackbarContainer)
    VIEW_WRITABLE_PROPERTY(QQuickItem*, content, Content, SetContent, NOTIFY contentChanged)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit SnackbarContainer(QQuickItem* parent = nullptr);

    QQuickItem* Content() const { return content_; }
    void SetContent(QQuickItem* content);

    /// The content's own size, none without content.
    std::optional<QSizeF> GetContentSizeRequest() const;

Q_SIGNALS:
    void contentChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    /// The content reported a change of its own size.
    void OnChildMeasureInvalidated();
    void LayoutChildren();

    QPointer<QQuickItem> content_;
    /// The content's size at its last reported change; none before the first.
    std::optional<QSizeF> sizeRequest_;
    QList<QMetaObject::Connection> watches_;
    const ThreadAffinity thread_;
};

} // namespace Korvid::PageFooters
