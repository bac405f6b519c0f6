/*
 * Turns a script's footer object into a typed definition, the definition into a model, and the
 * model into a view-model. The definition's type carries the kind from reading to applying, so the
 * script is not consulted again once it has been read. Models are reused where the kind allows it,
 * and a model without a view-model of its own falls back to the shared empty footer's.
 */
#include "ui/pages/footers/FooterFactory.h"

#include "foundation/logging/Log.h"
#include "framework/support/TypeName.h"
#include "scripting/errors/ScriptOptionException.h"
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
    // The comparison is exact and case-sensitive: "simpleFooter" is found, "SimpleFooter" is not.
    for (const auto& [text, type] : Names) {
        if (name == text)
            return type;
    }
    return std::nullopt;
}

} // namespace

PageFooterDefinition FooterFactory::ReadPageFooter(const JsObjectPtr& footer) {
    if (!footer)
        return std::monostate();
    // A "type" that is no text names no kind either.
    const Value given = footer->GetProperty("type");
    const auto type = FindPageFooterType(given.StringOr());
    if (!type) {
        throw ScriptOptionException::Quoting(
            u"footer.type"_s, uR"("actionMenuFooter", "actionFooterSmall", "navigationFooter" or "simpleFooter")"_s,
            given);
    }
    // A further kind needs a row in the table above, a case here and an alternative in
    // PageFooterDefinition.
    switch (*type) {
    case PageFooterType::actionMenuFooter:
        return ActionMenuPageFooterModel::Read(*footer);
    case PageFooterType::actionFooterSmall:
        return ActionFooterSmallModel::Read(*footer);
    case PageFooterType::navigationFooter:
        return NavigationFooterModel::Read(*footer);
    case PageFooterType::simpleFooter:
        return SimpleFooterModel::Read(*footer);
    }
    // The type comes from the table, and each of its four values returns above.
    Q_UNREACHABLE();
}

std::shared_ptr<IPageFooterModel> FooterFactory::ApplyPageFooter(std::shared_ptr<IPageFooterModel> current,
                                                                 const PageFooterDefinition& definition) {
    return std::visit(
        [&]<class Definition>(const Definition& read) -> std::shared_ptr<IPageFooterModel> {
            // Has to be decided at compile time, since std::monostate has no Model for the other
            // branch to name.
            if constexpr (std::is_same_v<Definition, std::monostate>) {
                // A null `current` fails the cast too and gets a new empty footer.
                if (dynamic_cast<INoFooterModel*>(current.get()))
                    return current;
                return Make<NoFooterModel>();
            } else {
                using Model = typename Definition::Model;
                // Null when there is no current model or it is of another kind: a navigation
                // definition over a simple footer ends in a new NavigationFooterModel. On a match
                // the same object is returned, so pointers to it held elsewhere stay valid.
                if (const auto kept = std::dynamic_pointer_cast<Model>(current)) {
                    kept->Apply(read);
                    return kept;
                }
                return Make<Model>(read);
            }
        },
        definition);
}

std::shared_ptr<IPageFooterViewModel> FooterFactory::GetViewModel(const std::shared_ptr<IPageFooterModel>& model) {
    // Casting a null pointer gives null, so a missing model takes the same way out as one that is
    // no IBaseFooterModel.
    const auto footer = std::dynamic_pointer_cast<IBaseFooterModel>(model);
    if (!footer)
        return NoFooterViewModel::Instance();
    try {
        return BaseFooterViewModel::GetOrCreateObject(footer);
    } catch (const ArgumentException&) {
        // Not null here, as the cast above succeeded. Through the reference, typeid names the
        // object's actual class, not the interface.
        const IPageFooterModel& unknown = *model;
        Log::LogError("PageFooterViewModel for the model ({}) is not defined ", FullTypeName(typeid(unknown)));
        return NoFooterViewModel::Instance();
    }
}

} // namespace Korvid
