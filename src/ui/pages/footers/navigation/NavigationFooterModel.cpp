#include "ui/pages/footers/navigation/NavigationFooterModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/pages/frame/ICustomPageOwner.h"

namespace Korvid {
namespace {

JsObjectPtr Required(const IJsObject& object, const char* name) {
    JsObjectPtr value = object.GetOr(name, JsObjectPtr());
    if (!value)
        throw JsApiInvalidUsageException(u"NavigationFooterModel: '"_s + QLatin1StringView(name) + u"' is missing."_s);
    return value;
}

} // namespace

NavigationFooterModel::NavigationFooterModel(const IJsObject& footer) {
    Update(footer);
}

void NavigationFooterModel::Update(const IJsObject& footer) {
    // Everything is read and checked before anything changes.
    const JsObjectPtr leftOuterAction = Required(footer, "leftOuterAction");
    const JsObjectPtr items = Required(footer, "items");
    const JsObjectPtr currentItem = footer.GetOr("currentItem", JsObjectPtr());
    const QString type = items->GetOr("type", QString());
    if (type != u"detailedMenu")
        throw JsApiInvalidUsageException(u"MenuOptions of type '"_s + type + u"' is not supported."_s);
    const JsObjectPtr optionList = Required(*items, "options");
    if (!optionList->IsArray())
        throw JsApiInvalidUsageException(u"NavigationFooterModel: 'options' must be an array."_s);
    const ValueList options = optionList->ToArray();
    const QString currentId = currentItem ? currentItem->GetOr("id", QString()) : QString();
    QString leftCaption;
    JsObjectPtr leftItems;
    leftOuterAction->GetProperties("caption", leftCaption, "items", leftItems);
    const QString filterId = items->GetOr("id", QString());

    QList<std::shared_ptr<NavigationMenuItemModel>> built;
    std::shared_ptr<NavigationMenuItemModel> selected;
    for (const Value& option : options) {
        const JsObjectPtr object = AsJsObject(option);
        if (!object)
            throw JsApiInvalidUsageException(u"NavigationFooterModel: every option must be an object."_s);
        built.append(GetItem(*object, currentId, int(built.size()) + 1));
        if (built.last()->IsSelected())
            selected = built.last();
    }
    JsListUtils::VerifyDuplicateIds(built);

    const ChangeBatch batch;
    PrimaryActionPageFooterModel::Update(footer);
    leftPopupMenu_ = leftItems;
    if (!LeftOuterButton())
        SetLeftOuterButton(MakeButton(&NavigationFooterModel::ShowLeftMenuAsync));
    LeftOuterButton()->SetCaption(leftCaption);
    filterId_ = filterId;
    InitOrUpdateNavigationButtons(built, selected);
}

std::shared_ptr<NavigationMenuItemModel> NavigationFooterModel::GetItem(const IJsObject& option,
                                                                        const QString& currentId, int position) {
    QString id, caption, details, icon, iconColorStyle;
    option.GetProperties("id", id, "caption", caption, "details", details, "icon", icon, "iconColorStyle",
                         iconColorStyle);
    const std::optional<ColorStyle> iconStyle =
        iconColorStyle.isEmpty() ? std::nullopt : std::optional(ParseColorStyle(iconColorStyle, ColorStyle::General));
    // The entry lives in menus that may outlast this model.
    auto action = [this, lifetime = Lifetime(), id]() -> Task<> {
        if (!lifetime.expired())
            SetAndUpdateOptions(id);
        return {};
    };
    const bool isSelected = !currentId.isNull() && id == currentId;
    return Make<NavigationMenuItemModel>(id, caption, details, position, icon, iconStyle, std::move(action),
                                         isSelected);
}

void NavigationFooterModel::InitOrUpdateNavigationButtons(const QList<std::shared_ptr<NavigationMenuItemModel>>& items,
                                                          const std::shared_ptr<NavigationMenuItemModel>& selected) {
    // Only the last of several entries with the current id counts as selected.
    for (const auto& item : items)
        item->SetIsSelected(item == selected);
    itemsEnumerator_->Update(items, selected ? std::optional(selected) : std::nullopt);
    if (!RightOuterButton())
        SetRightOuterButton(MakeButton(&NavigationFooterModel::ShowOptionsAsync));
    if (!LeftInnerButton())
        SetLeftInnerButton(MakeButton(&NavigationFooterModel::PreviousAsync));
    LeftInnerButton()->SetIsEnabled(itemsEnumerator_->HasPrevious());
    if (!RightInnerButton())
        SetRightInnerButton(MakeButton(&NavigationFooterModel::NextAsync));
    RightInnerButton()->SetIsEnabled(itemsEnumerator_->HasNext());
}

std::shared_ptr<ImageButtonExModel>
NavigationFooterModel::MakeButton(Task<> (NavigationFooterModel::*action)(QQuickItem*)) {
    auto button = Make<ImageButtonExModel>();
    // The button may outlive this model in a view that has not let go of it yet.
    button->SetActionAsync([this, lifetime = Lifetime(), action](QQuickItem* view) -> Task<> {
        if (lifetime.expired())
            return {};
        return (this->*action)(view);
    });
    return button;
}

Task<> NavigationFooterModel::ShowLeftMenuAsync(QQuickItem* anchor) {
    return Service::ViewServices->DisplayPopupMenuFromJsObjectAsync(leftPopupMenu_, anchor, {});
}

Task<> NavigationFooterModel::ShowOptionsAsync(QQuickItem* anchor) {
    const QList<std::shared_ptr<NavigationMenuItemModel>> items = itemsEnumerator_->Items();
    Detach(Service::ViewServices->DisplayPopupMenuAsync({items.begin(), items.end()}, anchor, {}));
    return {};
}

Task<> NavigationFooterModel::PreviousAsync(QQuickItem*) {
    if (itemsEnumerator_->MoveBack())
        SetAndUpdateOptions(itemsEnumerator_->Current().value()->Id());
    return {};
}

Task<> NavigationFooterModel::NextAsync(QQuickItem*) {
    if (itemsEnumerator_->MoveNext())
        SetAndUpdateOptions(itemsEnumerator_->Current().value()->Id());
    return {};
}

void NavigationFooterModel::SetAndUpdateOptions(const QString& optionId) {
    const auto page = CustomPageOwner();
    if (!page)
        return;
    page->SetPageOptions(ValueMap{{u"filter"_s, ValueMap{{u"id"_s, filterId_}, {u"value"_s, optionId}}}}, true);
    page->UpdatePage();
}

} // namespace Korvid
