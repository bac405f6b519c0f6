#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/observables/ViewSlot.h"
#include "ui/elements/contact/ContactGeometry.h"
#include "ui/theme/layouts/ChildLayout.h"

namespace Korvid {

/// A contact's buttons in one row with captions, or icon-only in pairs where the row does not fit; ContactGeometry
/// decides. Each child tells its sizes in `largeWidth`, `smallWidth` and `largeHeight`, and the layout sets its
/// `showsCaption`. The lines between the buttons are `separators`, for the view to draw. Belongs to the UI thread.
class ContactActionsLayout : public ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    VIEW_PROPERTY(QList<QRectF>, separators, separators, NOTIFY arranged)
    VIEW_PROPERTY(qreal, oneRowWidth, oneRowWidth, NOTIFY arranged)
    VIEW_PROPERTY(qreal, minimumWidth, minimumWidth, NOTIFY arranged)

public:
    explicit ContactActionsLayout(QQuickItem* parent = nullptr);

    QList<QRectF> separators() const { return arrangement_.Separators; }
    qreal oneRowWidth() const { return measure_.OneRowWidth; }
    qreal minimumWidth() const { return measure_.MinimumWidth; }

    /// The width that a full contact of `contactWidth` leaves the buttons.
    VIEW_INVOKABLE(qreal, widthWithin, (qreal contactWidth) const, WidthWithinImpl(contactWidth))
    qreal WidthWithinImpl(qreal contactWidth) const;

Q_SIGNALS:
    void arranged();

protected:
    void LayOut() override;

private:
    /// Lays out again when one of the sizes that the child tells changes.
    void Watch(QQuickItem& button);
    VIEW_SLOT(Relayout, (), polish())

    ContactGeometry::ActionsMeasure measure_;
    ContactGeometry::ActionsArrangement arrangement_;
};

} // namespace Korvid
