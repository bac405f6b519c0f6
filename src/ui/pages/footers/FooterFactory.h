#pragma once

#include "ui/pages/footers/IUiPageFooterFactory.h"

namespace Korvid {

/// The page footer kinds, by the script's "type".
enum class PageFooterType { actionMenuFooter, actionFooterSmall, navigationFooter, simpleFooter };

/// The footer models of script pages, by kind. For the UI thread.
class FooterFactory : public IUiPageFooterFactory {
public:
    /// Without a footer object: `current` if it is an empty footer, else a new one. Otherwise the "type" (exactly a
    /// member of PageFooterType, else JsApiInvalidUsageException "Not valid footer type given.") picks the kind; a
    /// `current` of that kind is updated, any other is replaced. Whatever the update or construction throws reaches
    /// the caller.
    std::shared_ptr<IPageFooterModel> CreateOrUpdatePageFooterModel(std::shared_ptr<IPageFooterModel> current,
                                                                    const JsObjectPtr& footer) override;
    std::shared_ptr<IPageFooterViewModel> GetViewModel(const std::shared_ptr<IPageFooterModel>& model) override;
};

} // namespace Korvid
