#pragma once

#include "ui/theme/layouts/ChildLayout.h"

#include <QPointer>

namespace Korvid {

/// Places a search hit's parts as SearchResultGeometry says. The four named parts take their places while they are
/// visible; every other visible child is a detail, in the order of the children. Belongs to the UI thread.
class SearchResultLayout : public ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cornerBox MEMBER cornerBox_ NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* icon MEMBER icon_ NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* heading MEMBER heading_ NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* description MEMBER description_ NOTIFY partsChanged)

public:
    explicit SearchResultLayout(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void partsChanged();

protected:
    void LayOut() override;

private:
    QPointer<QQuickItem> cornerBox_;
    QPointer<QQuickItem> icon_;
    QPointer<QQuickItem> heading_;
    QPointer<QQuickItem> description_;
};

} // namespace Korvid
