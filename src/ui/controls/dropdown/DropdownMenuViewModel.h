#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "navigation/IDropdownMenuProvider.h"
#include "navigation/IOverlay.h"

#include <QPointer>
#include <QQuickItem>

namespace Korvid {

/// One showing of a dropdown menu, as an overlay. Belongs to the UI thread.
class DropdownMenuViewModel : public ObservableObject, public IDropdownMenu, public IOverlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(ObservableObject, Content)
    VIEW_PROPERTY(QQuickItem*, Anchor, Anchor, CONSTANT)
    /// What a screen reader calls the list: the name of the control that it drops from, else "Menu".
    VIEW_PROPERTY(QString, AccessibleName, AccessibleName, CONSTANT)

public:
    DropdownMenuViewModel(std::shared_ptr<ObservableObject> content, QQuickItem* anchor,
                          DropdownClosingCallback closingCallback);

    QQuickItem* Anchor() const { return anchor_; }
    QString AccessibleName() const { return accessibleName_; }

    Task<> ShowAsync();
    Task<> CloseAsync() override;
    std::shared_ptr<ObservableObject> View() override { return Shared(this); }
    bool AlwaysOnTop() const override { return false; }

    VIEW_INVOKABLE(void, OnTransparentAreaClicked, (QPointF point), OnTransparentAreaClickedImpl(point))
    void OnTransparentAreaClickedImpl(QPointF point);

private:
    QPointer<QQuickItem> anchor_;
    QString accessibleName_;
    DropdownClosingCallback closingCallback_;
    bool isClosed_ = false;
    Subscription navigationStarted_;
};

} // namespace Korvid
