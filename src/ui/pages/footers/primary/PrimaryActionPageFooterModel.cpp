#include "ui/pages/footers/primary/PrimaryActionPageFooterModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {
namespace {

Task<> RunPrimaryActionAsync(std::shared_ptr<JsObjectPtr> actionAsync) {
    if (const JsObjectPtr function = *actionAsync)
        co_await JsActionsUtil::CallActionAndBlockInputAsync(function, u"PrimaryActionPageFooterModel.action"_s);
}

} // namespace

void PrimaryActionPageFooterModel::Update(const IJsObject& footer) {
    const JsObjectPtr primaryAction = footer.GetOr("primaryAction", JsObjectPtr());
    if (!primaryAction)
        throw JsApiInvalidUsageException("The footer has no 'primaryAction'.");
    InitOrUpdatePrimaryButton(*primaryAction);
}

void PrimaryActionPageFooterModel::InitOrUpdatePrimaryButton(const IJsObject& primaryAction) {
    QString caption, icon, colorStyle;
    JsFunctionPtr function;
    primaryAction.GetProperties("caption", caption, "icon", icon, "colorStyle", colorStyle, "actionAsync", function);

    const ChangeBatch batch;
    if (!PrimaryButtonModel()) {
        auto button = Make<ImageButtonExModel>();
        button->SetActionAsync(
            [actionAsync = actionAsync_](QQuickItem*) { return RunPrimaryActionAsync(actionAsync); });
        SetPrimaryButtonModel(std::move(button));
    }
    const auto& button = PrimaryButtonModel();
    button->SetCaption(caption.isNull() ? u""_s : caption);
    button->SetSource(icon.isEmpty() ? icon : IconUtils::GetIcon(icon));
    button->SetColorStyle(ParseColorStyle(colorStyle, DefaultColorStyle()));
    *actionAsync_ = function;
}

} // namespace Korvid
