#pragma once

#include "ui/pages/footers/IUiPageFooterFactory.h"
#include "ui/pages/frame/BasePageModel.h"
#include "ui/pages/headers/IUiPageHeaderFactory.h"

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
    /// Header, footer and element style are read before the tabs and shown after them: a structure that is refused
    /// anywhere changes nothing.
    Task<> DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) override;

private:
    /// What the page's props say of header, footer and element style, read whole.
    struct Definition {
        PageHeaderDefinition Header;
        PageFooterDefinition Footer;
        Korvid::ElementStyle Style = Korvid::ElementStyle::Wrapped;
    };

    static Definition Read(const IJsObject& props);
    void Apply(const Definition& definition);
};

} // namespace Korvid
