#pragma once

#include "ui/elements/divider/DividerRule.h"
#include "ui/theme/layouts/ChildLayout.h"

#include <QPointer>

namespace Korvid {

/// Places a divider's parts as DividerGeometry says, each while it is visible, and hands the rule the segments
/// between them. The rule covers the whole layout. Belongs to the UI thread.
class DividerLayout : public ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Korvid::DividerRule* rule MEMBER rule_ NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* icon MEMBER icon_ NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* caption1 MEMBER caption1_ NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* caption2 MEMBER caption2_ NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* highlight MEMBER highlight_ NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* button MEMBER button_ NOTIFY partsChanged)

public:
    explicit DividerLayout(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void partsChanged();

protected:
    void LayOut() override;
    bool LaysOutAtOnceWhileBuilt() const override { return true; }

private:
    QPointer<DividerRule> rule_;
    QPointer<QQuickItem> icon_;
    QPointer<QQuickItem> caption1_;
    QPointer<QQuickItem> caption2_;
    QPointer<QQuickItem> highlight_;
    QPointer<QQuickItem> button_;
};

} // namespace Korvid
