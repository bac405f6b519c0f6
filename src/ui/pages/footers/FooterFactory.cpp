#include "ui/pages/footers/FooterFactory.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "framework/support/TypeName.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/footers/action_menu/ActionMenuPageFooterModel.h"
#include "ui/pages/footers/action_small/ActionFooterSmallModel.h"
#include "ui/pages/footers/navigation/NavigationFooterModel.h"
#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/pages/footers/no_footer/NoFooterViewModel.h"
#include "ui/pages/footers/simple/SimpleFooterModel.h"

namespace Korvid {
namespace {

std::optional<PageFooterType> FindPageFooterType(const QString& name) {
    static const std::pair<QStringView, PageFooterType> Names[] = {
        {u"actionMenuFooter", PageFooterType::actionMenuFooter},
        {u"actionFooterSmall", PageFooterType::actionFooterSmall},
        {u"navigationFooter", PageFooterType::navigationFooter},
        {u"simpleFooter", PageFooterType::simpleFooter},
    };
    for (const auto& [text, type] : Names) {
        if (name == text)
            return type;
    }
    return std::nullopt;
}

/// Updates `current` when it is a `Model`, else makes one.
template <class Interface, class Model>
std::shared_ptr<IPageFooterModel> UpdateOrCreate(const std::shared_ptr<IPageFooterModel>& current,
                                                 const IJsObject& footer) {
    if (dynamic_cast<Interface*>(current.get())) {
        current->Update(footer);
        return current;
    }
    return Make<Model>(footer);
}

} // namespace

std::shared_ptr<IPageFooterModel>
FooterFactory::CreateOrUpdatePageFooterModel(std::shared_ptr<IPageFooterModel> current, const JsObjectPtr& footer) {
    if (!footer) {
        if (dynamic_cast<INoFooterModel*>(current.get()))
            return current;
        return Make<NoFooterModel>();
    }
    // A "type" that is no text names no kind either.
    const auto type = FindPageFooterType(footer->GetProperty("type").StringOr());
    if (!type)
        throw JsApiInvalidUsageException("Not valid footer type given.");
    switch (*type) {
    case PageFooterType::actionMenuFooter:
        return UpdateOrCreate<IActionMenuPageFooterModel, ActionMenuPageFooterModel>(current, *footer);
    case PageFooterType::actionFooterSmall:
        return UpdateOrCreate<IActionFooterSmallModel, ActionFooterSmallModel>(current, *footer);
    case PageFooterType::navigationFooter:
        return UpdateOrCreate<INavigationFooterModel, NavigationFooterModel>(current, *footer);
    case PageFooterType::simpleFooter:
        return UpdateOrCreate<ISimpleFooterModel, SimpleFooterModel>(current, *footer);
    }
    Q_UNREACHABLE();
}

std::shared_ptr<IPageFooterViewModel> FooterFactory::GetViewModel(const std::shared_ptr<IPageFooterModel>& model) {
    const auto footer = std::dynamic_pointer_cast<IBaseFooterModel>(model);
    if (!footer)
        return NoFooterViewModel::Instance();
    try {
        return BaseFooterViewModel::GetOrCreateObject(footer);
    } catch (const ArgumentException&) {
        const IPageFooterModel& unknown = *model;
        Log::LogError("PageFooterViewModel for the model ({}) is not defined ", FullTypeName(typeid(unknown)));
        return NoFooterViewModel::Instance();
    }
}

} // namespace Korvid
