/*
 * Lays the children out in the grid twice, at their expanded and their collapsed places, and then
 * puts them between the two according to the current height. Changes to the grid, the children or
 * their attached layouts end in RequestMeasure, which marks the measurements stale and asks for a
 * polish. LayOut measures again only when they are stale, so a new height alone reuses the sizes
 * in `measured_`. The background control is a child too, but stays out of the grid and is placed
 * separately at the end. `measured_` and `ownFontSizes_` are keyed by child pointer and lose their
 * entry when the child is removed.
 */
#include "ui/pages/frame/views/DynamicCollapseView.h"

#include <QFont>
#include <QScopeGuard>

#include <cmath>

namespace Korvid {

using namespace DynamicCollapseGeometry;

namespace {

// Looks only at declared properties; one added to the object at run time with setProperty is not
// found here.
bool HasProperty(const QObject& object, const char* name) {
    return object.metaObject()->indexOfProperty(name) >= 0;
}

/// The child's font as it stands, to be put back after measuring: its `fontSize`, else its `font`.
QVariant FontOf(const QQuickItem& child) {
    if (HasProperty(child, "fontSize"))
        return child.property("fontSize");
    if (HasProperty(child, "font"))
        return child.property("font");
    return {};
}

// A QFont set in points reports a pixel size of -1, so it gives Unset, as does the invalid variant
// of a child without a font.
qreal SizeOf(const QVariant& font) {
    if (font.metaType() == QMetaType::fromType<QFont>()) {
        const int pixels = font.value<QFont>().pixelSize();
        return pixels > 0 ? qreal(pixels) : Unset;
    }
    return font.isValid() ? font.toReal() : Unset;
}

// The type of the saved value tells which property it came from: a QFont goes back to `font`, a
// number to `fontSize`. An invalid value means that there was nothing to save.
void Restore(QQuickItem& child, const QVariant& font) {
    if (font.isValid())
        child.setProperty(font.metaType() == QMetaType::fromType<QFont>() ? "font" : "fontSize", font);
}

} // namespace

DynamicCollapseViewAttached::DynamicCollapseViewAttached(QObject* child) : QObject(child) {}

DynamicCollapseView::DynamicCollapseView(QQuickItem* parent) : ChildLayout(parent) {
    // The background keeps its expanded size and reaches above the top edge while the header is
    // collapsed; clipping hides that part.
    setClip(true);
    connect(this, &DynamicCollapseView::gridChanged, this, &DynamicCollapseView::RequestMeasure);
}

DynamicCollapseView::~DynamicCollapseView() {
    // The base class hides the children while it lets them go, and their signals must not reach this part any more.
    for (QQuickItem* child : childItems())
        child->disconnect(this);
}

DynamicCollapseViewAttached* DynamicCollapseView::qmlAttachedProperties(QObject* child) {
    return new DynamicCollapseViewAttached(child);
}

void DynamicCollapseView::SetHeaderBackgroundControl(QQuickItem* control) {
    thread_.Check();
    if (control == background_)
        return;
    background_ = control;
    if (control) {
        control->setParentItem(this);
        // The control has just become a child, so the list has a first entry. Stacking it before
        // that entry draws it behind its siblings.
        if (const auto children = childItems(); children.first() != control)
            control->stackBefore(children.first());
    }
    Q_EMIT headerBackgroundControlChanged();
    RequestMeasure();
}

void DynamicCollapseView::RequestMeasure() {
    needsMeasure_ = true;
    polish();
}

void DynamicCollapseView::itemChange(ItemChange change, const ItemChangeData& data) {
    ChildLayout::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        // What this view does to a child's font while measuring it says nothing new about the child.
        for (const auto signal :
             {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::visibleChanged}) {
            // Without the flag, the font changes made in Measure and LayOut would alter implicit
            // sizes, request another measurement and keep the view polishing itself.
            connect(data.item, signal, this, [this] {
                if (!isLayingOut_)
                    RequestMeasure();
            });
        }
        RequestMeasure();
    } else if (change == ItemChildRemovedChange) {
        // The key is a bare pointer: a later child created at the same address would otherwise
        // inherit this one's font size.
        ownFontSizes_.remove(data.item);
        measured_.remove(data.item);
        if (data.item == background_)
            SetHeaderBackgroundControl(nullptr);
        RequestMeasure();
    }
}

QList<QQuickItem*> DynamicCollapseView::PlacedChildren() const {
    auto children = Children();
    children.removeOne(background_.get());
    return children;
}

// Reads the size once, on the child's first measurement and before ApplyFontSize has touched it.
// Later the property may hold a size that this view wrote, which must not pass for the child's
// own.
qreal DynamicCollapseView::OwnFontSize(QQuickItem& child) {
    if (const auto known = ownFontSizes_.constFind(&child); known != ownFontSizes_.cend())
        return *known;
    return ownFontSizes_[&child] = SizeOf(FontOf(child));
}

void DynamicCollapseView::ApplyFontSize(QQuickItem& child, qreal size) {
    if (std::isnan(size))
        return;
    if (HasProperty(child, "fontSize")) {
        child.setProperty("fontSize", size);
    } else if (HasProperty(child, "font")) {
        auto font = child.property("font").value<QFont>();
        // QFont takes whole pixels, so 14.4 becomes 14, and the font is written only when that
        // whole number differs. A `fontSize` property gets the unrounded value.
        if (font.pixelSize() != qRound(size)) {
            font.setPixelSize(qRound(size));
            child.setProperty("font", font);
        }
    }
}

Grid DynamicCollapseView::GridOf() const {
    return {
        .Rows = rows_, .Columns = columns_, .FillColumn = fillColumn_ >= 0 ? std::optional(fillColumn_) : std::nullopt};
}

// Rebuilds `measured_` with one entry for each placed child, hidden ones included. Resolve throws
// on an unknown alignment text, in which case `needsMeasure_` stays set and the next layout tries
// again.
void DynamicCollapseView::Measure(const QList<QQuickItem*>& children) {
    static const DynamicLayout fallback;
    measured_.clear();
    for (QQuickItem* child : children) {
        // The `false` keeps the lookup from creating an attached object for a child that declared
        // none.
        const auto* attached =
            qobject_cast<DynamicCollapseViewAttached*>(qmlAttachedPropertiesObject<DynamicCollapseView>(child, false));
        const DynamicLayout* expanded = attached ? attached->ExpandedLayout() : nullptr;
        const DynamicLayout* collapsed = attached ? attached->CollapsedLayout() : nullptr;
        // Measure runs many times over the same objects; unique connections keep a single change
        // from calling RequestMeasure once per past run.
        if (attached)
            connect(attached, &DynamicCollapseViewAttached::changed, this, &DynamicCollapseView::RequestMeasure,
                    Qt::UniqueConnection);
        for (const DynamicLayout* layout : {expanded, collapsed}) {
            if (layout)
                connect(layout, &DynamicLayout::changed, this, &DynamicCollapseView::RequestMeasure,
                        Qt::UniqueConnection);
        }
        // With only a collapsed layout, the expanded place takes it over, and the reverse holds on
        // the next line. With neither, both are the default layout: row 0, column 0, no margin.
        expanded = expanded ? expanded : collapsed ? collapsed : &fallback;
        collapsed = collapsed ? collapsed : expanded;

        const qreal own = OwnFontSize(*child);
        Measured measured{.ExpandedPlace = expanded->Resolve(own), .CollapsedPlace = collapsed->Resolve(own)};
        measured.IsVisible = child->isVisible();
        if (measured.IsVisible) {
            // Saved before the two trial sizes below. A child now at 20 pixels with places at 14
            // and 28 is measured at 14, then at 28, and goes back to 20.
            const QVariant font = FontOf(*child);
            const auto sizeWith = [&](qreal fontSize) {
                ApplyFontSize(*child, fontSize);
                return ImplicitSizesOf({child}).first();
            };
            measured.Collapsed = sizeWith(measured.CollapsedPlace.FontSize);
            measured.Expanded = sizeWith(measured.ExpandedPlace.FontSize);
            Restore(*child, font);
        } else {
            measured.Collapsed = measured.Expanded = QSizeF(0, 0);
        }
        measured_.insert(child, measured);
    }
    needsMeasure_ = false;
}

void DynamicCollapseView::LayOut() {
    isLayingOut_ = true;
    // Clears the flag on an exception as well; left set, it would make the view ignore its
    // children's size signals from then on.
    const auto done = qScopeGuard([this] { isLayingOut_ = false; });
    const auto children = PlacedChildren();
    // After a measurement there is one entry per placed child, so a different count also shows
    // that the entries are out of date.
    if (needsMeasure_ || measured_.size() != children.size())
        Measure(children);

    QList<Child> expandedChildren, collapsedChildren;
    QList<Easing> easings;
    for (QQuickItem* child : children) {
        const Measured& measured = measured_[child];
        expandedChildren += Child{measured.Expanded, measured.ExpandedPlace, measured.IsVisible};
        collapsedChildren += Child{measured.Collapsed, measured.CollapsedPlace, measured.IsVisible};
        const auto* attached =
            qobject_cast<DynamicCollapseViewAttached*>(qmlAttachedPropertiesObject<DynamicCollapseView>(child, false));
        easings += attached && attached->Easing() ? attached->Easing()->Curves() : Easing();
    }
    const Grid grid = GridOf();
    // Read before `expanded_` and `collapsed_` are replaced, since both getters take their value
    // from those members.
    const qreal oldExpanded = ExpandedHeight(), oldCollapsed = CollapsedHeight();
    // Laid out without a given width, so that the implicit size does not depend on the width that
    // the view happens to have. The two layouts below use the actual width.
    const StateLayout natural = DynamicCollapseGeometry::LayOut(expandedChildren, grid);
    const qreal fitted = width() > 0 ? width() : Unset;
    expanded_ = DynamicCollapseGeometry::LayOut(expandedChildren, grid, fitted);
    collapsed_ = DynamicCollapseGeometry::LayOut(collapsedChildren, grid, fitted);
    setImplicitSize(natural.Size.width(), natural.Size.height());
    if (oldExpanded != ExpandedHeight() || oldCollapsed != CollapsedHeight())
        Q_EMIT sizesChanged();

    // A view that has no height yet is shown expanded.
    const qreal currentHeight = height() > 0 ? height() : ExpandedHeight();
    const CurrentLayout current = Interpolate(expanded_, collapsed_, currentHeight, easings);
    for (qsizetype index = 0; index < children.size(); ++index) {
        QQuickItem& child = *children[index];
        const CurrentFrame& frame = current.Frames[index];
        ApplyFontSize(child, frame.FontSize);
        child.setScale(frame.Scale);
        child.setOpacity(frame.Opacity);
        Place(child, frame.Rectangle);
    }
    if (background_) {
        const auto* attached = qobject_cast<DynamicCollapseViewAttached*>(
            qmlAttachedPropertiesObject<DynamicCollapseView>(background_.get(), false));
        const QMarginsF margin = attached && attached->ExpandedLayout() && attached->ExpandedLayout()->Margin()
                                     ? *attached->ExpandedLayout()->Margin()
                                     : QMarginsF();
        const QSizeF size = current.ExpandedSize;
        // The bottom edge follows the current height. At an expanded height of 200, a current
        // height of 50 and no margins, the top is 50 - 200 = -150, so the lowest 50 pixels show.
        // With 10 on each side, the top is -140 and the height 180, which ends 10 above the
        // header's bottom edge.
        Place(*background_,
              QRectF(margin.left() + width() - size.width(), margin.top() + currentHeight - size.height(),
                     size.width() - margin.left() - margin.right(), size.height() - margin.top() - margin.bottom()));
    }
    // Emitted after the children and the background are placed, so a listener finds them where the
    // new grade puts them.
    if (current.Grade != grade_) {
        grade_ = current.Grade;
        Q_EMIT gradeChanged();
    }
}

} // namespace Korvid
