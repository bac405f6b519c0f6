#pragma once

#include "ui/controls/text_buttons/TextButtonModel.h"

namespace Korvid {

/// A notice that code fills: an optional icon, a message shown in full and an optional button. No keyword makes it, so
/// it is no element model and has no update from props. Belongs to the UI thread.
class BannerModel : public ObservableObject {
    /// A resource name; empty for none.
    STORED_VALUE(QString, Icon)
    STORED_VALUE(QString, Title)
    /// Null for none.
    STORED_VALUE(std::shared_ptr<TextButtonModel>, Button)
};

} // namespace Korvid
