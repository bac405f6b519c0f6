/*
 * Builds page headers in three steps: a script object is read into a definition, the definition is
 * applied to a model, and the model gets its view-model from a cache. Reading and applying are
 * separate, so invalid input throws before a model is touched.
 */
#include "ui/pages/headers/HeaderFactory.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "framework/support/TypeName.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/headers/detailed/DetailedHeaderModel.h"
#include "ui/pages/headers/detailed/DetailedHeaderViewModel.h"
#include "ui/pages/headers/simple/SimpleHeaderModel.h"
#include "ui/pages/headers/simple/SimpleHeaderViewModel.h"
#include "ui/pages/headers/wizard/WizardHeaderViewModel.h"

namespace Korvid {
namespace {

// Wizard headers have a view-model below but no name here, so scripts cannot ask for one by
// "type".
std::optional<PageHeaderType> FindHeaderType(const QString& name) {
    if (name == u"simple")
        return PageHeaderType::simple;
    if (name == u"detailed")
        return PageHeaderType::detailed;
    return std::nullopt;
}

} // namespace

std::shared_ptr<HeaderViewModelBase> HeaderFactory::CreateViewModel(const WeakObjectCacheKey<IPageHeaderModel>& key) {
    const std::shared_ptr<IPageHeaderModel> model = std::get<0>(key.Params());
    if (auto simple = std::dynamic_pointer_cast<ISimpleHeaderModel>(model))
        return Make<SimpleHeaderViewModel>(std::move(simple));
    if (auto detailed = std::dynamic_pointer_cast<IDetailedHeaderModel>(model))
        return Make<DetailedHeaderViewModel>(std::move(detailed));
    if (auto wizard = std::dynamic_pointer_cast<IWizardHeaderModel>(model))
        return Make<WizardHeaderViewModel>(std::move(wizard));
    const IPageHeaderModel& unknown = *model;
    // The reference makes `typeid` give the model's actual class, so the log names the kind that
    // has no branch above.
    Log::LogError("PageHeaderViewModel for the model ({}) is not defined ", FullTypeName(typeid(unknown)));
    return nullptr;
}

PageHeaderDefinition HeaderFactory::ReadPageHeader(const std::shared_ptr<IJsObject>& header) {
    thread_.Check();
    if (!header)
        throw JsApiInvalidUsageException(u"Header of the details page is mandatory."_s);
    // A "type" that is no text names no kind either.
    const std::optional<PageHeaderType> type = FindHeaderType(header->GetProperty("type").StringOr());
    if (!type)
        throw JsApiInvalidUsageException(u"Not valid header type given."_s);
    // There is no default case: each kind returns, which is what makes the end unreachable. A new
    // kind needs a case here as well as a name in `FindHeaderType`.
    switch (*type) {
    case PageHeaderType::simple:
        return SimpleHeaderModel::Read(*header);
    case PageHeaderType::detailed:
        return DetailedHeaderModel::Read(*header);
    }
    Q_UNREACHABLE();
}

std::shared_ptr<IPageHeaderModel> HeaderFactory::ApplyPageHeader(std::shared_ptr<IPageHeaderModel> current,
                                                                 const PageHeaderDefinition& definition,
                                                                 const std::shared_ptr<IBasePageModel>& page) {
    thread_.Check();
    return std::visit(
        [&]<class Definition>(const Definition& read) -> std::shared_ptr<IPageHeaderModel> {
            using Model = typename Definition::Model;
            // A model of the same kind is updated in place and stays the same object, so the
            // view-model cached for it still fits. A simple header followed by a detailed
            // definition fails this cast and gets a new model, as does a null `current`.
            if (const auto kept = std::dynamic_pointer_cast<Model>(current)) {
                kept->Apply(read);
                return kept;
            }
            return Make<Model>(read, page);
        },
        definition);
}

std::shared_ptr<HeaderViewModelBase>
HeaderFactory::GetPageHeaderViewModel(const std::shared_ptr<IPageHeaderModel>& model) {
    thread_.Check();
    // The model's identity is the key, so asking again for a model whose view-model is still
    // cached does not run `CreateViewModel` again.
    return viewModels_.GetObject(WeakObjectCacheKey<IPageHeaderModel>(model));
}

} // namespace Korvid
