/*
 * Reads the script's "primaryAction" and puts it on one button that is made once and kept. Reading
 * finishes before ApplyPrimaryAction starts, so a footer that is refused leaves the button as it
 * was. The button's action and the model share one cell that holds the function: an update writes
 * it, a tap reads it.
 */
#include "ui/pages/footers/primary/PrimaryActionPageFooterModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {
namespace {

// Takes the cell by value, so that the coroutine's own frame keeps it alive while it is suspended.
// The local copy of the function also means that an update during the run replaces the cell's
// content and not the function that is running.
Task<> RunPrimaryActionAsync(std::shared_ptr<JsObjectPtr> actionAsync) {
    if (const JsObjectPtr function = *actionAsync)
        co_await JsActionsUtil::CallActionAndBlockInputAsync(function, u"PrimaryActionPageFooterModel.action"_s);
}

} // namespace

PrimaryActionPageFooterModel::PrimaryAction PrimaryActionPageFooterModel::ReadPrimaryAction(const IJsObject& footer) {
    const JsObjectPtr primaryAction = footer.GetOr("primaryAction", JsObjectPtr());
    if (!primaryAction)
        throw JsApiInvalidUsageException("The footer has no 'primaryAction'.");
    PrimaryAction action;
    primaryAction->GetProperties("caption", action.Caption, "icon", action.Icon, "colorStyle", action.ColorStyle,
                                 "actionAsync", action.ActionAsync);
    return action;
}

void PrimaryActionPageFooterModel::Update(const IJsObject& footer) {
    ApplyPrimaryAction(ReadPrimaryAction(footer));
}

void PrimaryActionPageFooterModel::ApplyPrimaryAction(const PrimaryAction& action) {
    const ChangeBatch batch;
    // Only the first call makes the button. Later calls change the same object, so whoever holds
    // it stays bound.
    if (!PrimaryButtonModel()) {
        auto button = Make<ImageButtonExModel>();
        button->SetActionAsync(
            [actionAsync = actionAsync_](QQuickItem*) { return RunPrimaryActionAsync(actionAsync); });
        SetPrimaryButtonModel(std::move(button));
    }
    const auto& button = PrimaryButtonModel();
    // A null QString becomes an empty one, so the button gets no null caption.
    button->SetCaption(action.Caption.isNull() ? u""_s : action.Caption);
    // An empty icon name goes through as it is, which clears the picture without a lookup.
    button->SetSource(action.Icon.isEmpty() ? action.Icon : IconUtils::GetIcon(action.Icon));
    // DefaultColorStyle is asked on each update, so a default set in between counts from the next
    // one.
    button->SetColorStyle(ParseColorStyle(action.ColorStyle, DefaultColorStyle()));
    *actionAsync_ = action.ActionAsync;
}

} // namespace Korvid
