#pragma once

#include "ui/pages/frame/BasePageModel.h"

namespace Korvid {

/// The page of one record ("detailsPage"): a header that it must have, an optional footer, the frame of its elements
/// and its tabs. Header and footer keep their models while their kinds stay, so their views stay too. UI thread.
class DetailsPageModel : public BasePageModel {
    /// Whether the shell may show the page as a bar once it is left; the header decides.
    STORED_VALUE(bool, Minimizable, false)

public:
    /// Tabs swipe except on a desktop.
    DetailsPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri);

    QString PageType() const override { return u"detailsPage"_s; }

protected:
    /// Header, footer and element style come before the tabs; a header that cannot be applied changes nothing.
    Task<> DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) override;

private:
    void Init(const IJsObject& props);
};

} // namespace Korvid
