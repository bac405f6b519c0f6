#pragma once

#include "framework/collections/ObjectList.h"
#include "ui/controls/image_button/ImageButtonExModel.h"

namespace Korvid {

/// The commands that a page offers for what it shows: those of a tab, or of the search page. Immutable: each update
/// of the owner makes a new one. Belongs to the UI thread.
class IContextActionsModel : public ObservableObject {
public:
    /// The id of the owner, such as the tab; null for none.
    virtual QString OwnerId() const = 0;
    /// Null when the script gave none.
    virtual QString Title() const = 0;
    virtual const ObjectList<ImageButtonExModel>& Actions() const = 0;
};

} // namespace Korvid
