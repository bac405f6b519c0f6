#pragma once

#include "ui/pages/footers/IUiPageFooterFactory.h"

namespace Korvid {

/// The page footer kinds, by the script's "type".
enum class PageFooterType { actionMenuFooter, actionFooterSmall, navigationFooter, simpleFooter };

/// The footer models of script pages, by kind. For the UI thread.
class FooterFactory : public IUiPageFooterFactory {
public:
    /// The "type" (exactly a member of PageFooterType, else a ScriptOptionException that names "footer.type", the
    /// kinds and what the script gave) picks the kind, whose Read throws what it finds wrong.
    PageFooterDefinition ReadPageFooter(const JsObjectPtr& footer) override;
    /// Without a footer: `current` if it is an empty footer, else a new one. Otherwise a `current` of the kind read is
    /// updated, any other is replaced.
    std::shared_ptr<IPageFooterModel> ApplyPageFooter(std::shared_ptr<IPageFooterModel> current,
                                                      const PageFooterDefinition& definition) override;
    std::shared_ptr<IPageFooterViewModel> GetViewModel(const std::shared_ptr<IPageFooterModel>& model) override;
};

} // namespace Korvid
