#pragma once

#include "foundation/records/IIdentifiable.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/Properties.h"
#include "framework/observables/ViewProperty.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One option of the lists that open below an edit, as their rows show it: its caption, and whether it is the chosen
/// one. The list owner selects it; the row repaints. Belongs to the UI thread.
class IDropdownMenuOption : public ObservableObject, public IIdentifiable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An option of a list that an edit opens.")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    DERIVED_PROPERTY(QString, Caption, OptionCaption())
    STORED_PROPERTY(bool, IsSelected)

protected:
    virtual QString OptionCaption() const = 0;
};

} // namespace Korvid
