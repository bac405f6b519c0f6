/*
 * Takes a "tileElement" from the script in two steps. Update reads the props and stores title,
 * layout and tiles at once; UpdateAsync then fetches the transfer record for each tile that names
 * an attachment, and the tile's view follows that record.
 */
#include "ui/elements/tiles/TileElementModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "framework/observables/ChangeBatch.h"
#include "script_api/files/AttachmentElementsUtility.h"
#include "script_api/files/IAttachmentManager.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"

namespace Korvid {

TileElementModel::TileElementModel() : attachmentManager_(AttachmentElementsUtility::AttachmentStore()) {}

void TileElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString title, icon, subTitle;
    JsObjectPtr action;
    std::optional<bool> compact;
    props.GetProperties("title", title, "icon", icon, "subTitle", subTitle, "action", action, "compact", compact);
    const Value tiles = props.GetProperty("tiles");
    if (tiles.IsNullOrUndefined())
        throw JsApiInvalidUsageException(u"tiles of a tileElement must be defined"_s);
    // Comes before the footer and the title, so a refused list throws while those are unchanged.
    auto models = JsListUtils::CheckAndReturn<TileModel>(tiles, u"tiles"_s, Tiles(),
                                                         [](const IJsObject& tile) { return Make<TileModel>(tile); });
    const ChangeBatch batch;
    UpdateFooter(props);
    SetTitle(TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), title, icon, subTitle, action));
    SetSubTitle(subTitle);
    // Without a value the element is compact; the full layout needs an explicit false.
    SetCompact(compact.value_or(true));
    SetTiles(std::move(models));
}

Task<> TileElementModel::UpdateAsync(JsObjectPtr) {
    // Keeps the element alive across the waits below, even if its last other owner lets go.
    const auto self = Shared(this);
    if (!attachmentManager_)
        co_return;
    for (const auto& tile : Tiles()) {
        // Asked at every update, as the store replaces and drops the records of its uids.
        if (tile->AttachmentUid().isEmpty())
            continue;
        // A copy, as the tile's own uid can change during the wait and is compared with this one
        // afterwards.
        const QString uid = tile->AttachmentUid();
        auto record = co_await attachmentManager_->GetAttachmentHandlerAsync(uid);
        // An update while this one waited may have given the tile another attachment.
        if (tile->AttachmentUid() == uid)
            tile->SetRecord(std::move(record));
    }
}

} // namespace Korvid
