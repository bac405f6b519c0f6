/*
 * Copies a script's description of a record card into the model that the views read. Update
 * fetches the plain values first, then sets them inside one change batch. The helpers for the
 * notification label and the contact drop the child model, reuse the one already held or make a
 * first one, and the footer helper chooses between a status and the script's footer. Link, base
 * class properties and action depend on the order in which they are set.
 */
#include "ui/elements/overview/OverviewElementModel.h"

#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/elements/footer/IUIElementFooterFactory.h"

namespace Korvid {

void OverviewElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString title1, title2, subTitle, description, indicatorLineColor, actionUri;
    JsObjectPtr contact, notificationLabel, status;
    props.GetProperties("title1", title1, "title2", title2, "subTitle", subTitle, "description", description, "contact",
                        contact, "actionUri", actionUri, "notificationLabel", notificationLabel, "status", status,
                        "indicatorLineColor", indicatorLineColor);
    // Lives until the method returns, so it spans every setter below and the nested updates of
    // label, contact and footer.
    const ChangeBatch batch;
    SetTitle1(title1);
    SetTitle2(title2);
    SetSubTitle(subTitle);
    SetDescription(description);
    // Only a null string means no line. An empty one is not null, so it is still parsed and a line
    // is set.
    SetIndicatorLineColor(indicatorLineColor.isNull()
                              ? std::nullopt
                              : std::optional(ParseColorStyle(indicatorLineColor, ColorStyle::General)));
    SetNotificationLabel(notificationLabel);
    auto target = NavigationUri::WrapOption(actionUri, u"actionUri"_s);
    // Taken before `target` is moved into the model, because the answer is needed again after the
    // base class has run.
    const bool leadsElsewhere = target.has_value();
    SetActionUri(std::move(target));
    // Has to run before the action is cleared for a link. The other way round, a card with both a
    // link and a function could end up with both.
    UpdateElementWithProperties(props, {}, Shape::RowsAndAction);
    // A link wins over the function: a tap never does both.
    if (leadsElsewhere)
        SetActionAsync(nullptr);
    SetTags(JsListUtils::CheckAndReturn<TagModel>(props, "tags", Tags(),
                                                  [](const IJsObject& tag) { return Make<TagModel>(tag); }));
    SetPopupMenuItems(
        ScriptLists::Read(Value(props.Get<JsObjectPtr>("menuItems")), u"menuItems"_s, ScriptLists::Entries::Objects));
    SetContactInformation(contact);
    SetFooterOrStatus(props, status);
    SetRemarks(JsListUtils::CheckAndReturn<OverviewRemarkModel>(
        props, "remarks", Remarks(), [](const IJsObject& remark) { return Make<OverviewRemarkModel>(remark); }));
}

void OverviewElementModel::SetNotificationLabel(const JsObjectPtr& label) {
    if (!label) {
        SetNotification(nullptr);
        return;
    }
    QString caption, colorStyle;
    label->GetProperties("caption", caption, "colorStyle", colorStyle);
    auto notification = Notification() ? Notification() : Make<LabelModel>();
    notification->SetText(caption);
    notification->SetTextColorStyle(ParseColorStyle(colorStyle, ColorStyle::General));
    SetNotification(std::move(notification));
}

// Dropping the model when the contact goes means that a later contact starts from a fresh one, not
// from old values.
void OverviewElementModel::SetContactInformation(const JsObjectPtr& contact) {
    if (!contact) {
        SetContact(nullptr);
        return;
    }
    auto model = Contact() ? Contact() : Make<ContactElementModel>();
    model->Update(*contact);
    SetContact(std::move(model));
}

// A status takes precedence: with one, UpdateFooter is not called and the footer in `props` plays
// no part.
void OverviewElementModel::SetFooterOrStatus(const IJsObject& props, const JsObjectPtr& status) {
    if (!status) {
        UpdateFooter(props);
        return;
    }
    // The status is rewritten in the form of a script's footer. For example, a caption "Done"
    // becomes `{type: "tagFooter", tags: [{caption: "Done", ...}]}`, so the footer factory can
    // handle it like any other.
    ValueMap tag;
    for (const char* key : {"caption", "colorStyle", "icon"})
        tag.Set(QString::fromLatin1(key), status->GetProperty(key));
    // Without an id, the status is a new tag each time, as a tag footer makes one.
    const JsSnapshot footer = CachedJsObject::FromMap({{u"type"_s, u"tagFooter"_s}, {u"tags"_s, ValueList{tag}}});
    SetFooterModel(Service::UiElementFooterFactory->CreateOrUpdate(FooterModel(), u"tagFooter"_s, *footer));
}

} // namespace Korvid
