#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/theme/layouts/ChildLayout.h"

namespace Korvid {

/// One row of tags, its children, placed by TagsAreaGeometry and clipped at its edge. `overlay`, which is not among
/// the tags, covers the end of the row while a tag does not fit. Belongs to the UI thread.
class TagsAreaContainer : public ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(QQuickItem*, overlay, Overlay, SetOverlay, NOTIFY overlayChanged)
    Q_PROPERTY(qreal overlayOffset MEMBER overlayOffset_ NOTIFY overlayOffsetChanged)
    Q_PROPERTY(qreal spacing MEMBER spacing_ NOTIFY spacingChanged)

public:
    explicit TagsAreaContainer(QQuickItem* parent = nullptr);

    QQuickItem* Overlay() const { return overlay_; }
    void SetOverlay(QQuickItem* overlay);

Q_SIGNALS:
    void overlayChanged();
    void overlayOffsetChanged();
    void spacingChanged();

protected:
    bool LaysOutAtOnceWhileBuilt() const override { return true; }
    void LayOut() override;

private:
    QPointer<QQuickItem> overlay_;
    qreal overlayOffset_ = 0;
    qreal spacing_ = 0;
};

} // namespace Korvid
