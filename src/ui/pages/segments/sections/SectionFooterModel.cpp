/*
 * Runs a section footer from script props to button press. Read checks the props and Apply writes
 * them to the footer and its button, for the constructor and Update alike. A press runs the
 * function held in `action_` at that moment. Visibility and grid positions come from the parent
 * section, which is held weakly and may be gone.
 */
#include "ui/pages/segments/sections/SectionFooterModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/errors/Exception.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/segments/sections/GeneralSectionModel.h"

namespace Korvid {

SectionFooterModel::SectionFooterModel(const Definition& definition, QString id, double sortOrder)
    : id_(std::move(id)), buttonModel_(Make<ImageButtonExModel>()) {
    buttonModel_->SetIsEnabled(true);
    buttonModel_->SetApplicationStyle(ApplicationStyle::Neutral_Intensity600);
    // One action for the footer's life, which runs the script's latest function: an update that brings the same
    // footer again leaves the button as it is.
    buttonModel_->SetActionAsync([action = action_](QQuickItem*) { return RunActionAsync(*action); });
    Apply(definition, sortOrder);
}

// The caption is checked first, so props that lack both caption and action report the caption. A
// missing icon is allowed and becomes an empty string.
SectionFooterModel::Definition SectionFooterModel::Read(const IJsObject& props) {
    Definition definition{.Caption = props.GetOr("caption", QString())};
    if (definition.Caption.isEmpty())
        throw JsApiInvalidUsageException(u"Footer caption cannot be null."_s);
    definition.Action = props.Get<JsFunctionPtr>("actionAsync");
    if (!definition.Action)
        throw JsApiInvalidUsageException(u"Footer action cannot be null."_s);
    definition.Icon = props.GetOr("icon", QString());
    return definition;
}

void SectionFooterModel::Update(const IJsObject& props, double sortOrder) {
    // Read finishes before Apply starts, so props that make it throw leave the footer as it was.
    Apply(Read(props), sortOrder);
}

void SectionFooterModel::Apply(const Definition& definition, double sortOrder) {
    const ChangeBatch batch;
    SetSortOrder(sortOrder);
    SetCaption(definition.Caption);
    buttonModel_->SetSource(definition.Icon);
    *action_ = definition.Action;
    buttonModel_->SetIsVisible(true);
}

bool SectionFooterModel::SetIsCollapsed(std::optional<bool>) {
    throw NotSupportedException(u"A section footer cannot collapse."_s);
}

void SectionFooterModel::SetChildElementsList(QList<SectionChild> children) {
    childElements_.clear();
    for (const SectionChild& child : children)
        childElements_.append(child.Slot);
}

QList<ResponsiveGridLayoutData> SectionFooterModel::LayoutDataList() const {
    const auto parent = ParentSection().lock();
    return parent ? parent->LayoutDataList() : QList<ResponsiveGridLayoutData>();
}

// Only a living parent whose state is true hides the footer: no parent, or a parent without a
// collapse state, counts as expanded.
bool SectionFooterModel::IsParentExpanded() const {
    const auto parent = ParentSection().lock();
    return !(parent && parent->IsCollapsed().value_or(false));
}

// `action` is taken by value, so the coroutine keeps its own pointer and an update that replaces
// `*action_` during a run does not pull the function away.
Task<> SectionFooterModel::RunActionAsync(JsObjectPtr action) {
    std::exception_ptr error;
    try {
        co_await action->CallAsyncThisAsync();
        co_return;
    } catch (...) {
        // C++ does not allow co_await inside a catch block, so the exception is carried out of it
        // and shown below.
        error = std::current_exception();
    }
    Log::LogFatalException(error);
    co_await Service::ViewServices->ShowErrorOnErrorPageAsync(error);
}

} // namespace Korvid
