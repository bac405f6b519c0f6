/*
 * Turns the script's footer object into buttons and a cursor over the filter's options. Read
 * checks the object and fills a Definition without touching a model, so a footer that it refuses
 * leaves the current state as it was. Apply builds the menu entries, then updates the buttons and
 * the cursor, making each button only once. Stepping and choosing from the menu both end in
 * SetAndUpdateOptions, which passes the option's id to the page; the entries and button states
 * change when a new footer object is applied.
 */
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

// Throws instead of returning null, so callers can dereference the result without a test.
JsObjectPtr Required(const IJsObject& object, const char* name) {
    JsObjectPtr value = object.GetOr(name, JsObjectPtr());
    if (!value)
        throw JsApiInvalidUsageException(u"NavigationFooterModel: '"_s + QLatin1StringView(name) + u"' is missing."_s);
    return value;
}

} // namespace

NavigationFooterModel::NavigationFooterModel(const Definition& definition) {
    Apply(definition);
}

NavigationFooterModel::Definition NavigationFooterModel::Read(const IJsObject& footer) {
    const JsObjectPtr leftOuterAction = Required(footer, "leftOuterAction");
    const JsObjectPtr items = Required(footer, "items");
    const JsObjectPtr currentItem = footer.GetOr("currentItem", JsObjectPtr());
    const QString type = items->GetOr("type", QString());
    // Tested before "options" is read, so an unsupported menu is reported by its type even if it
    // has no options. A missing type is read as an empty string and fails here too.
    if (type != u"detailedMenu")
        throw JsApiInvalidUsageException(u"MenuOptions of type '"_s + type + u"' is not supported."_s);
    const JsObjectPtr optionList = Required(*items, "options");
    if (!optionList->IsArray())
        throw JsApiInvalidUsageException(u"NavigationFooterModel: 'options' must be an array."_s);
    // "currentItem" may be absent: CurrentId is then a null string, which GetItem matches with no
    // option.
    Definition definition{.CurrentId = currentItem ? currentItem->GetOr("id", QString()) : QString()};
    leftOuterAction->GetProperties("caption", definition.LeftCaption, "items", definition.LeftItems);
    definition.FilterId = items->GetOr("id", QString());

    // The ids are checked on entries of their own, without actions.
    QList<std::shared_ptr<NavigationMenuItemModel>> checked;
    for (const Value& entry : optionList->ToArray()) {
        const JsObjectPtr object = AsJsObject(entry);
        if (!object)
            throw JsApiInvalidUsageException(u"NavigationFooterModel: every option must be an object."_s);
        Option option;
        QString iconColorStyle;
        object->GetProperties("id", option.Id, "caption", option.Caption, "details", option.Details, "icon",
                              option.Icon, "iconColorStyle", iconColorStyle);
        // Without a style name IconStyle stays unset, which is distinct from ColorStyle::General.
        if (!iconColorStyle.isEmpty())
            option.IconStyle = ParseColorStyle(iconColorStyle, ColorStyle::General);
        checked.append(Make<NavigationMenuItemModel>(option.Id, QString(), QString(), 0, QString(), std::nullopt,
                                                     std::function<Task<>()>()));
        definition.Options.append(std::move(option));
    }
    JsListUtils::VerifyDuplicateIds(checked);
    definition.Primary = ReadPrimaryAction(footer);
    return definition;
}

void NavigationFooterModel::Apply(const Definition& definition) {
    QList<std::shared_ptr<NavigationMenuItemModel>> built;
    std::shared_ptr<NavigationMenuItemModel> selected;
    for (const Option& option : definition.Options) {
        // Positions count from 1: the list is still empty when the first entry is built, so that
        // entry gets 0 + 1.
        built.append(GetItem(option, definition.CurrentId, int(built.size()) + 1));
        if (built.last()->IsSelected())
            selected = built.last();
    }
    // Lives to the end of the function, so that it spans the changes to the primary action, the
    // side buttons and their enabled states.
    const ChangeBatch batch;
    ApplyPrimaryAction(definition.Primary);
    leftPopupMenu_ = definition.LeftItems;
    // Later calls keep the button and change only its caption. Its action reads leftPopupMenu_
    // when it runs, so a replaced menu needs no new button.
    if (!LeftOuterButton())
        SetLeftOuterButton(MakeButton(&NavigationFooterModel::ShowLeftMenuAsync));
    LeftOuterButton()->SetCaption(definition.LeftCaption);
    filterId_ = definition.FilterId;
    InitOrUpdateNavigationButtons(built, selected);
}

void NavigationFooterModel::Update(const IJsObject& footer) {
    Apply(Read(footer));
}

// The entry's action sends the id to the page and leaves the cursor where it is; the cursor
// follows when a later footer object names that option as current.
std::shared_ptr<NavigationMenuItemModel> NavigationFooterModel::GetItem(const Option& option, const QString& currentId,
                                                                        int position) {
    // The entry lives in menus that may outlast this model.
    auto action = [this, lifetime = Lifetime(), id = option.Id]() -> Task<> {
        if (!lifetime.expired())
            SetAndUpdateOptions(id);
        return {};
    };
    // An absent id is none: QString takes a null one for equal to an empty one.
    const bool isSelected = !currentId.isNull() && !option.Id.isNull() && option.Id == currentId;
    return Make<NavigationMenuItemModel>(option.Id, option.Caption, option.Details, position, option.Icon,
                                         option.IconStyle, std::move(action), isSelected);
}

void NavigationFooterModel::InitOrUpdateNavigationButtons(const QList<std::shared_ptr<NavigationMenuItemModel>>& items,
                                                          const std::shared_ptr<NavigationMenuItemModel>& selected) {
    // Only the last of several entries with the current id counts as selected.
    for (const auto& item : items)
        item->SetIsSelected(item == selected);
    // Must come before HasPrevious and HasNext are read below, or the buttons would be enabled by
    // the old list. Without a selected entry the cursor is given no current item.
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

// The member pointer selects what a click runs, so one helper serves all four side buttons. The
// view it passes on is the anchor of the two menus; the stepping actions ignore it.
std::shared_ptr<ImageButtonExModel>
NavigationFooterModel::MakeButton(Task<> (NavigationFooterModel::*action)(QQuickItem*)) {
    auto button = Make<ImageButtonExModel>();
    // The button may outlive this model in a view that has not let go of it yet.
    button->SetActionAsync([this, lifetime = Lifetime(), action](QQuickItem* view) -> Task<> {
        // Comes before any use of `this`, a plain pointer that does not keep the model alive.
        if (lifetime.expired())
            return {};
        return (this->*action)(view);
    });
    return button;
}

Task<> NavigationFooterModel::ShowLeftMenuAsync(QQuickItem* anchor) {
    // The menu's task goes back to the button's action, while ShowOptionsAsync detaches its own
    // and returns without waiting for the menu.
    return Service::ViewServices->DisplayPopupMenuFromJsObjectAsync(leftPopupMenu_, anchor, {});
}

Task<> NavigationFooterModel::ShowOptionsAsync(QQuickItem* anchor) {
    const QList<std::shared_ptr<NavigationMenuItemModel>> items = itemsEnumerator_->Items();
    Detach(Service::ViewServices->DisplayPopupMenuAsync({items.begin(), items.end()}, anchor, {}));
    return {};
}

Task<> NavigationFooterModel::PreviousAsync(QQuickItem*) {
    // The cursor moves before the page answers, so quick clicks add up: from the third of four
    // options, two clicks send the second and then the first. Current has a value to read only
    // because the move succeeded.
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
    // The local pointer keeps the page alive through both calls below.
    const auto page = CustomPageOwner();
    if (!page)
        return;
    // Filter id "period" and option "2024" give {filter: {id: "period", value: "2024"}}. The
    // options are set before UpdatePage so that the new run finds them.
    page->SetPageOptions(ValueMap{{u"filter"_s, ValueMap{{u"id"_s, filterId_}, {u"value"_s, optionId}}}}, true);
    page->UpdatePage();
}

} // namespace Korvid
