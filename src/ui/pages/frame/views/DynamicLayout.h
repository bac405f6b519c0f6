#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/frame/views/DynamicCollapseGeometry.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// Reads an alignment as markup writes it: "Start", "Center", "End", "Fill", also with "AndExpand" (which changes
/// nothing here). An empty text is none, so the child keeps its own; any other text fails.
std::optional<DynamicCollapseGeometry::Alignment> LayoutOptionsOrNull(const QString& text);

/// One of a child's two places in a DynamicCollapseView. Whatever is left unset, the child's own value fills.
/// Belongs to the UI thread.
///
///     DynamicCollapseView.collapsedLayout: DynamicLayout { row: 0; column: 1; fontSize: 14; verticalOptions: "Center"
///     }
class DynamicLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int row MEMBER row_ NOTIFY changed)
    Q_PROPERTY(int column MEMBER column_ NOTIFY changed)
    /// 0 gives none: a span of 1, and the child sizes its row or column.
    Q_PROPERTY(int rowSpan MEMBER rowSpan_ NOTIFY changed)
    Q_PROPERTY(int columnSpan MEMBER columnSpan_ NOTIFY changed)
    /// NaN on all four sides leaves the margin unset; otherwise a NaN side counts as 0.
    Q_PROPERTY(qreal leftMargin MEMBER leftMargin_ NOTIFY changed)
    Q_PROPERTY(qreal topMargin MEMBER topMargin_ NOTIFY changed)
    Q_PROPERTY(qreal rightMargin MEMBER rightMargin_ NOTIFY changed)
    Q_PROPERTY(qreal bottomMargin MEMBER bottomMargin_ NOTIFY changed)
    /// Sets all four sides; reads the left one.
    VIEW_WRITABLE_PROPERTY(qreal, margins, Margins, SetMargins, NOTIFY changed)
    Q_PROPERTY(QString horizontalOptions MEMBER horizontalOptions_ NOTIFY changed)
    Q_PROPERTY(QString verticalOptions MEMBER verticalOptions_ NOTIFY changed)
    /// NaN counts as 1.
    Q_PROPERTY(qreal opacity MEMBER opacity_ NOTIFY changed)
    /// NaN keeps the child's own.
    Q_PROPERTY(qreal fontSize MEMBER fontSize_ NOTIFY changed)

public:
    explicit DynamicLayout(QObject* parent = nullptr) : QObject(parent) {}

    /// `ownFontSize` is NaN for a child without a font; a child has no alignment of its own and fills its cell.
    DynamicCollapseGeometry::Placement Resolve(qreal ownFontSize) const;
    /// The margin set here, if any.
    std::optional<QMarginsF> Margin() const;
    qreal Margins() const { return leftMargin_; }
    void SetMargins(qreal all);

Q_SIGNALS:
    void changed();

private:
    int row_ = 0;
    int column_ = 0;
    int rowSpan_ = 0;
    int columnSpan_ = 0;
    qreal leftMargin_ = DynamicCollapseGeometry::Unset;
    qreal topMargin_ = DynamicCollapseGeometry::Unset;
    qreal rightMargin_ = DynamicCollapseGeometry::Unset;
    qreal bottomMargin_ = DynamicCollapseGeometry::Unset;
    QString horizontalOptions_;
    QString verticalOptions_;
    qreal opacity_ = DynamicCollapseGeometry::Unset;
    qreal fontSize_ = DynamicCollapseGeometry::Unset;
    const ThreadAffinity thread_;
};

/// How a child's font size and opacity follow the grade between collapsed and expanded: linear unless told,
/// `DynamicEasing { opacity.type: Easing.InQuad }`. Belongs to the UI thread.
class DynamicEasing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QEasingCurve fontSize MEMBER fontSize_ NOTIFY changed)
    Q_PROPERTY(QEasingCurve opacity MEMBER opacity_ NOTIFY changed)

public:
    explicit DynamicEasing(QObject* parent = nullptr) : QObject(parent) {}

    DynamicCollapseGeometry::Easing Curves() const { return {fontSize_, opacity_}; }

Q_SIGNALS:
    void changed();

private:
    QEasingCurve fontSize_{QEasingCurve::Linear};
    QEasingCurve opacity_{QEasingCurve::Linear};
};

} // namespace Korvid
