/*
 * Holds one tile's data and opens its menu and its viewer. Update stores the script's values and
 * drops the transfer record when the uid changes; the element sets a new one later. Both open
 * methods use whatever record is there when they are called.
 */
#include "ui/elements/tiles/TileModel.h"

#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "script_api/files/AttachmentElementsUtility.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/elements/attachment_info/AttachmentInfoElementViewModel.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/menus/provider/PopupMenuUtility.h"

namespace Korvid {

void TileModel::Update(const IJsObject& props) {
    QString id, caption, binaryData;
    JsObjectPtr tag, menuItems;
    props.GetProperties("id", id, "caption", caption, "binaryData", binaryData, "tag", tag, "menuItems", menuItems);
    // Read before the first setter runs. The null stands for the current model, so the rows are
    // built anew by each update rather than changed in place.
    auto properties =
        PropertiesModel::CreateOrUpdate(nullptr, props.GetPropertyAsGiven("properties"),
                                        {.MaxLines = 2, .Type = u"tableInline"_s, .ListStyle = u"medium"_s});
    const ChangeBatch batch;
    SetId(id);
    SetCaption(caption);
    // Another attachment, or none: what the tile showed of the last one goes at once.
    if (binaryData != AttachmentUid())
        SetRecord(nullptr);
    // Going from uid "a" to "b" leaves the record null until the element's next lookup; an update
    // that repeats "a" keeps it.
    SetAttachmentUid(binaryData);
    SetTag(tag ? Make<TagModel>(*tag) : nullptr);
    {
        const ScriptLists::ReadPlace tile({}, ScriptLists::ReadPlace::Name(u"tile", id));
        SetMenuItems(ScriptLists::Read(Value(menuItems), u"menuItems"_s, ScriptLists::Entries::Objects));
    }
    SetProperties(std::move(properties));
}

Task<> TileModel::OpenMenuAsync(QQuickItem* anchor) {
    // Holds the tile while the menu is open, since an update may drop it from the element
    // meanwhile.
    const auto self = Shared(this);
    co_await Service::ViewServices->DisplayPopupMenuWithElementUiAsync(
        PopupMenuUtility::GetPopupMenuItemModels(MenuItems()), AttachmentCardForMenu(), anchor, {});
}

// Fills a new card with the tile's values of this moment; a record that the tile gets later is not
// passed on to it.
std::shared_ptr<ObservableObject> TileModel::AttachmentCardForMenu() const {
    auto card = Make<AttachmentInfoElementModel>();
    card->SetAttachmentUid(AttachmentUid());
    card->SetAttachmentHandler(Record());
    card->SetTitle(Make<TitleWithIconModel>(Caption(), QString()));
    card->SetProperties(Properties());
    return Make<AttachmentInfoElementViewModel>(Make<VirtualCustomElementModel>(u"attachmentInfo"_s, card), card, true);
}

Task<> TileModel::OpenViewerAsync() {
    const auto self = Shared(this);
    co_await AttachmentElementsUtility::OpenAttachmentViewerAsync(Record(), Caption(), false);
}

} // namespace Korvid
