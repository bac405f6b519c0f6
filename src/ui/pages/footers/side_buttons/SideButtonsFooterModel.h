#pragma once

#include "ui/pages/footers/primary/PrimaryActionPageFooterModel.h"
#include "ui/pages/footers/side_buttons/FooterSideButtons.h"

namespace Korvid {

/// A primary-action footer with the two side buttons: what the action-menu and small-action footers share. A kind
/// names its script keys and takes the two buttons into its own properties. Belongs to the UI thread.
class SideButtonsFooterModel : public PrimaryActionPageFooterModel {
public:
    /// What the footer says, read whole before any of it is applied.
    struct Parts {
        PrimaryAction Primary;
        FooterSideButtons::Definition Side;
    };

    /// Applies everything in one batch of changes, then hands the buttons to SetSideButtons.
    void Apply(const Parts& parts);
    /// Throws JsApiInvalidUsageException for a footer without "primaryAction" or either side key, and for a side
    /// action with both "actionAsync" and "menuItems".
    void Update(const IJsObject& footer) override;

protected:
    explicit SideButtonsFooterModel(const FooterSideButtons::Keys& keys);

    static Parts ReadParts(const FooterSideButtons::Keys& keys, const IJsObject& footer);
    virtual void SetSideButtons(const std::shared_ptr<ImageButtonExModel>& menuButton,
                                const std::shared_ptr<ImageButtonExModel>& actionButton) = 0;

private:
    FooterSideButtons sideButtons_;
};

} // namespace Korvid
