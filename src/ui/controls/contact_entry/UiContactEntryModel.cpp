/*
 * Turns a script's props into the observable state of a contact entry. Update reads the action and
 * checks the mark and tags, then sets the values in one batch; SetAvatarFrom derives initials and
 * colour from the avatar text, or falls back to a red question mark. A tap runs the command that
 * Update made, which goes through RunActionAsync and the model's run_. The variant with actions
 * sets its buttons after that.
 */
#include "ui/controls/contact_entry/UiContactEntryModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/text/AvatarExtension.h"

namespace Korvid {
namespace {

// A null mark gives null, which clears an earlier one; the icon may be missing, the colour style
// must be found.
std::shared_ptr<ImageExModel> MarkOf(const JsObjectPtr& mark) {
    if (!mark)
        return nullptr;
    const auto styleName = mark->GetOr("colorStyle", QString());
    const auto style = FindColorStyle(styleName);
    if (!style)
        throw JsApiInvalidUsageException("The mark's colorStyle '" + styleName + "' is no color style.");
    auto model = Make<ImageExModel>(mark->GetOr("icon", QString()));
    model->SetColorStyle(*style);
    model->SetIsVisible(true);
    return model;
}

} // namespace

std::shared_ptr<UiContactEntryModel> UiContactEntryModel::Empty() {
    // Made without an Update, so its avatar is empty, not the question mark that a missing text
    // gives.
    static const auto empty = Make<UiContactEntryModel>();
    return empty;
}

void UiContactEntryModel::Update(const IJsObject& props) {
    const auto avatar = props.GetOr("avatar", QString());
    const JsObjectPtr action = props.Get<JsFunctionPtr>("actionAsync");
    auto mark = MarkOf(props.Get<JsObjectPtr>("mark"));
    auto tags = JsListUtils::CheckAndReturn<TagModel>(props, "tags", Tags(),
                                                      [](const IJsObject& tag) { return Make<TagModel>(tag); });
    // The mark and tags are checked above, so a refused one leaves the entry as it was.
    const ChangeBatch batch;
    SetId(props.GetOr("id", QString()));
    SetCaption(props.GetOr("caption", QString()));
    SetDescription(props.GetOr("description", QString()));
    SetSubDescription(props.GetOr("subDescription", QString()));
    SetTags(std::move(tags));
    // The command is the model's own, and may be kept by a view for a moment after the model is gone.
    SetActionAsync(action ? MakeCommand([this, alive = Lifetime(), action]() -> Task<> {
        return alive.expired() ? Task<>() : RunActionAsync(action);
    })
                          : nullptr);
    SetMark(std::move(mark));
    SetAvatarFrom(avatar);
}

Task<> UiContactEntryModel::RunActionAsync(std::shared_ptr<IJsObject> action) {
    // run_ lies in the model, not in the command, so a command from a later update meets the same
    // run and returns an empty task.
    if (run_.IsRunning())
        return {};
    return run_.Start([&] { return JsActionsUtil::CallActionAsync(std::move(action)); });
}

void UiContactEntryModel::SetAvatarFrom(const QString& text) {
    std::exception_ptr error;
    try {
        // Blank text such as "  " skips the conversion and reaches the fallback without an
        // exception, so it is logged only as debug.
        const QString initials = text.trimmed().isEmpty() ? QString() : AvatarExtension::ToAvatar(text);
        if (!initials.trimmed().isEmpty()) {
            SetAvatar(initials);
            SetAvatarColor(AvatarExtension::ToAvatarColorStyle(text));
            return;
        }
    } catch (...) {
        error = std::current_exception();
    }
    const QString message = "ContactEntry.Avatar received non spec conform data for Avatar from Customizing: '" +
                            Excerpt(text) + "'. Avatar will be red with '?' as fallback.";
    if (error)
        Log::LogErrorException(error, message);
    else
        Log::LogDebug(message);
    // Also replaces initials that were already set when the colour lookup threw.
    SetAvatar(u"?"_s);
    SetAvatarColor(DefaultAvatarColor);
}

void UiContactEntryWithActionsModel::Update(const IJsObject& props) {
    // The base values are set before the actions are read, so an action that throws leaves them
    // updated.
    UiContactEntryModel::Update(props);
    // A button keeps its model by its id, with which it remembers an action that still runs.
    SetActions(JsListUtils::CheckAndReturn<ImageButtonExModel>(
        props, "actions", Actions(),
        [](const IJsObject& action) { return ButtonFactory::CreateButtonWithSingleAction(action); },
        [](ImageButtonExModel& model, const IJsObject& action) {
            ButtonFactory::UpdateButtonWithSingleAction(model, action);
        }));
}

} // namespace Korvid
