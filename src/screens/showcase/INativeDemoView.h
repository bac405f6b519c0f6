#pragma once

#include "navigation/views/INavigationView.h"

#include <memory>

namespace Korvid {

class INativeDemoViewModel;

/// The showcase's page as the navigation shows it. UI thread.
class INativeDemoView : public INavigationView {
public:
    /// The samples that the page shows; a second call replaces them.
    virtual void SetModel(std::shared_ptr<INativeDemoViewModel> model) = 0;
};

} // namespace Korvid
