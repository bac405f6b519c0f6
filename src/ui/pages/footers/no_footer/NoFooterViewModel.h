#pragma once

#include "ui/pages/footers/base/BaseFooterViewModel.h"

namespace Korvid {

/// The view-model of an empty footer. Belongs to the UI thread.
class NoFooterViewModel : public BaseFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using BaseFooterViewModel::BaseFooterViewModel;

    /// One for the process, over a footer model of its own: what a page shows while it has no footer view-model, or
    /// one of no footer kind. A page whose footer is a NoFooterModel gets a view-model of its own instead.
    static const std::shared_ptr<NoFooterViewModel>& Instance();
};

} // namespace Korvid
