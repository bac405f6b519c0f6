/*
 * Turns the props of a "tableElement" into the stored title, description, tables and footer that
 * the view-model reads.
 */
#include "ui/elements/table/TableElementModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"

namespace Korvid {

void TableElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString title, icon, subTitle, description;
    JsObjectPtr action;
    props.GetProperties("title", title, "action", action, "icon", icon, "subTitle", subTitle, "description",
                        description);
    // Runs before the footer, the title and the description are set, so a refused table throws
    // while those still hold their old values. A kept table goes through the second lambda, a new
    // one through the first.
    TableControlModels tables = JsListUtils::CheckAndReturn<TableControlModel>(
        props, "tables", Tables(), [](const IJsObject& table) { return Make<TableControlModel>(table); },
        [](TableControlModel& model, const IJsObject& table) { model.Update(table); });
    const ChangeBatch batch;
    UpdateFooter(props);
    SetTitle(TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), title, icon, subTitle, action));
    SetDescription(description);
    SetTables(std::move(tables));
}

} // namespace Korvid
