#include "ui/pages/segments/sections/GeneralSectionModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/JsObjectExtensions.h"
#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/pages/segments/sections/SectionFooterModel.h"

namespace Korvid {

GeneralSectionModel::GeneralSectionModel(QString id) : SectionModelBase(std::nullopt), id_(std::move(id)) {}

std::shared_ptr<GeneralSectionModel> GeneralSectionModel::Create(const IJsObject& props, double sortOrder) {
    const auto section = Make<GeneralSectionModel>(props.GetProperty("id").StringOr());
    section->Update(props, sortOrder);
    return section;
}

void GeneralSectionModel::Update(const IJsObject& props, double sortOrder) {
    const QString title = props.GetOr("title", QString());
    if (title.isEmpty())
        throw JsApiInvalidUsageException(u"Property title must not be null!"_s);
    const std::optional<Korvid::TitleStyle> titleStyle = ParseTitleStyle(props.GetOr("titleStyle", QString()));
    if (!titleStyle)
        throw JsApiInvalidUsageException(u"Property titleStyle must not be null!"_s);
    const Value collapsed = props.GetProperty("collapsed");

    const ChangeBatch batch;
    SetSortOrder(sortOrder);
    SetTitle(title);
    SetSubTitle(props.GetOr("subTitle", QString()));
    SetTitleStyle(*titleStyle);
    SetIcon(props.GetOr("icon", QString()));
    // After the first update the collapse state is the user's.
    if (!isCollapsedInitialized_) {
        SetIsCollapsed(collapsed.IsBool() ? std::optional(collapsed.AsBool()) : std::nullopt);
        isCollapsedInitialized_ = true;
    }
    SetButtonModel(ButtonFactory::CreateOrUpdateButtonModel(ButtonModel(), props.Get<JsObjectPtr>("action"),
                                                            u"Korvid.svg.icons.More.svg"_s));
    UpdateFooter(props.Get<JsObjectPtr>("footer"));
    SetChildLayouts(ReadChildLayouts(props.Get<JsObjectPtr>("childLayouts")));
}

std::shared_ptr<SectionFooterModel> GeneralSectionModel::GetFooter(double sortOrder) {
    if (footer_)
        footer_->SetSortOrder(sortOrder);
    return footer_;
}

void GeneralSectionModel::UpdateFooter(const JsObjectPtr& footer) {
    if (!footer) {
        footer_ = nullptr;
        return;
    }
    // The content parser gives the footer its number right after; until then it keeps the one it has.
    if (footer_)
        footer_->Update(*footer, footer_->SortOrder());
    else
        footer_ = Make<SectionFooterModel>(*footer, id_ + u"_footer"_s, 0);
    footer_->SetParentSection(std::static_pointer_cast<GeneralSectionModel>(Shared(this)));
}

QHash<QString, Layout> GeneralSectionModel::ReadChildLayouts(const JsObjectPtr& childLayouts) {
    QHash<QString, Layout> layouts;
    if (!childLayouts)
        return layouts;
    const ValueMap entries = childLayouts->ToDictionary();
    for (const ValueMapEntry& entry : entries) {
        if (const JsObjectPtr layout = AsJsObject(entry.Value))
            layouts.insert(entry.Key, GetLayoutDataFromCustomizing(layout));
    }
    return layouts;
}

} // namespace Korvid
