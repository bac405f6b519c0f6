#pragma once

#include "ui/pages/headers/detailed/DetailedHeaderModel.h"
#include "ui/pages/headers/simple/SimpleHeaderModel.h"

#include <memory>
#include <variant>

namespace Korvid {

class HeaderViewModelBase;

/// A page's script header of either kind, read whole: applying it never fails, so that a page can read everything it
/// updates before it changes any of it.
using PageHeaderDefinition = std::variant<SimpleHeaderModel::Definition, DetailedHeaderModel::Definition>;

/// Turns a page's script header into a header model, and a header model into its view-model. Reached through
/// Service::UiPageHeaderFactory. UI thread.
class IUiPageHeaderFactory {
public:
    virtual ~IUiPageHeaderFactory() = default;

    /// Throws JsApiInvalidUsageException for a missing header or an unknown "type", and whatever the kind's Read
    /// throws.
    virtual PageHeaderDefinition ReadPageHeader(const std::shared_ptr<IJsObject>& header) = 0;
    /// `current` updated in place when the header keeps its kind, else a new model for `page`.
    virtual std::shared_ptr<IPageHeaderModel> ApplyPageHeader(std::shared_ptr<IPageHeaderModel> current,
                                                              const PageHeaderDefinition& definition,
                                                              const std::shared_ptr<IBasePageModel>& page) = 0;
    /// Both at once.
    std::shared_ptr<IPageHeaderModel> CreateOrUpdatePageHeaderModel(std::shared_ptr<IPageHeaderModel> current,
                                                                    const std::shared_ptr<IJsObject>& header,
                                                                    const std::shared_ptr<IBasePageModel>& page) {
        return ApplyPageHeader(std::move(current), ReadPageHeader(header), page);
    }
    /// One view-model per live model, so a page that keeps its model keeps its view; null, with an Error line, for a
    /// kind of model that has none.
    virtual std::shared_ptr<HeaderViewModelBase>
    GetPageHeaderViewModel(const std::shared_ptr<IPageHeaderModel>& model) = 0;
};

} // namespace Korvid
