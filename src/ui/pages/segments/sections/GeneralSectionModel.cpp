/*
 * Turns a script's section props into a model and keeps that model current. Read checks the props
 * and gathers them into a Definition without touching a section; Apply then writes it to the
 * model. Create and Update both take this path, so a new section and an updated one follow the
 * same rules. The footer is a model of its own that the section keeps and links back to itself.
 */
#include "ui/pages/segments/sections/GeneralSectionModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/JsObjectExtensions.h"
#include "scripting/objects/ScriptLists.h"

namespace Korvid {

GeneralSectionModel::GeneralSectionModel(QString id) : SectionModelBase(std::nullopt), id_(std::move(id)) {}

std::shared_ptr<GeneralSectionModel> GeneralSectionModel::Create(const IJsObject& props, double sortOrder) {
    // The id is read only here: Update does not look at it, so a section keeps its id for life.
    return Create(ScriptLists::ReadTextOrNone(props, "id"), Read(props), sortOrder);
}

std::shared_ptr<GeneralSectionModel> GeneralSectionModel::Create(QString id, Definition definition, double sortOrder) {
    const auto section = Make<GeneralSectionModel>(std::move(id));
    // Applied after Make, not in the constructor, because ApplyFooter needs a shared pointer to
    // the finished section.
    section->Apply(std::move(definition), sortOrder);
    return section;
}

GeneralSectionModel::Definition GeneralSectionModel::Read(const IJsObject& props) {
    Definition definition{.Title = props.GetOr("title", QString())};
    // Refuses an empty title as well as a missing one.
    if (definition.Title.isEmpty())
        throw JsApiInvalidUsageException(u"Property title must not be null!"_s);
    const std::optional<Korvid::TitleStyle> titleStyle = ParseTitleStyle(props.GetOr("titleStyle", QString()));
    if (!titleStyle)
        throw JsApiInvalidUsageException(u"Property titleStyle must not be null!"_s);
    definition.Style = *titleStyle;
    // Subtitle and icon are optional. Left out, they read as null text, so an update without them
    // clears the earlier ones.
    definition.SubTitle = props.GetOr("subTitle", QString());
    definition.Icon = props.GetOr("icon", QString());
    definition.Collapsed = props.Get<std::optional<bool>>("collapsed");
    definition.Button = ButtonFactory::ReadButton(props.Get<JsObjectPtr>("action"), u"Korvid.svg.icons.More.svg"_s);
    // Without a footer in the props the field stays empty, which ApplyFooter takes as an order to
    // drop the current one.
    if (const JsObjectPtr footer = props.Get<JsObjectPtr>("footer"))
        definition.Footer = SectionFooterModel::Read(*footer);
    definition.ChildLayouts = ReadChildLayouts(props.Get<JsObjectPtr>("childLayouts"));
    return definition;
}

void GeneralSectionModel::Update(const IJsObject& props, double sortOrder) {
    Apply(Read(props), sortOrder);
}

void GeneralSectionModel::Apply(Definition definition, double sortOrder) {
    // Declared before the first setter, so that it spans all the changes of one update.
    const ChangeBatch batch;
    SetSortOrder(sortOrder);
    SetTitle(definition.Title);
    SetSubTitle(definition.SubTitle);
    SetTitleStyle(definition.Style);
    SetIcon(definition.Icon);
    // After the first update the collapse state is the user's.
    if (!isCollapsedInitialized_) {
        SetIsCollapsed(definition.Collapsed);
        // Set also when the first definition had no `collapsed`: a `collapsed: true` in a later
        // update is then ignored.
        isCollapsedInitialized_ = true;
    }
    // Made once and then updated in place, also when the script gives no action, so ButtonModel is
    // not null after the first Apply.
    if (!ButtonModel())
        SetButtonModel(Make<ImageButtonExModel>());
    ButtonFactory::ApplyButton(*ButtonModel(), definition.Button);
    ApplyFooter(definition.Footer);
    SetChildLayouts(std::move(definition.ChildLayouts));
}

std::shared_ptr<SectionFooterModel> GeneralSectionModel::GetFooter(double sortOrder) {
    if (footer_)
        footer_->SetSortOrder(sortOrder);
    return footer_;
}

// Drops, updates or creates the footer. A kept footer stays the same object; one that is dropped
// and later declared again is a new object. For the section id "news" its id is "news_footer".
void GeneralSectionModel::ApplyFooter(const std::optional<SectionFooterModel::Definition>& footer) {
    if (!footer) {
        footer_ = nullptr;
        return;
    }
    // The content parser gives the footer its number right after; until then it keeps the one it has.
    if (footer_)
        footer_->Apply(*footer, footer_->SortOrder());
    else
        footer_ = Make<SectionFooterModel>(*footer, id_ + u"_footer"_s, 0);
    footer_->SetParentSection(std::static_pointer_cast<GeneralSectionModel>(Shared(this)));
}

// Gives the layouts by their key in the script object. Without `childLayouts` the result is empty,
// and Apply then replaces the earlier layouts with it.
QHash<QString, Layout> GeneralSectionModel::ReadChildLayouts(const JsObjectPtr& childLayouts) {
    QHash<QString, Layout> layouts;
    if (!childLayouts)
        return layouts;
    const ValueMap entries = childLayouts->ToDictionary();
    for (const ValueMapEntry& entry : entries) {
        // An entry whose value is not a script object is skipped without an error.
        if (const JsObjectPtr layout = AsJsObject(entry.Value))
            layouts.insert(entry.Key, GetLayoutDataFromCustomizing(layout));
    }
    return layouts;
}

} // namespace Korvid
