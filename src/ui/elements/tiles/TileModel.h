#pragma once

#include "foundation/records/IIdentifiable.h"
#include "framework/tasks/Task.h"
#include "script_api/files/IAttachmentHandler.h"
#include "ui/controls/tags/TagModel.h"
#include "ui/elements/properties/PropertiesModel.h"

class QQuickItem;

namespace Korvid {

/// One attachment of a tile element: `{id, caption, binaryData, tag, menuItems, properties}`, where `binaryData` is
/// the attachment's uid. It follows the attachment's transfer record, which the element looks up after each update.
/// Belongs to the UI thread.
class TileModel : public ObservableObject, public IIdentifiable {
    STORED_VALUE(QString, Id)
    STORED_VALUE(QString, Caption)
    /// Null without `binaryData`.
    STORED_VALUE(QString, AttachmentUid)
    /// The transfer record of AttachmentUid; null while it is not known, also right after the uid has changed.
    STORED_VALUE(std::shared_ptr<IAttachmentHandler>, Record)
    /// Made anew by each update; null without `tag`.
    STORED_VALUE(std::shared_ptr<TagModel>, Tag)
    STORED_VALUE(ValueList, MenuItems)
    STORED_VALUE(std::shared_ptr<PropertiesModel>, Properties)

public:
    explicit TileModel(const IJsObject& props) { Update(props); }

    void Update(const IJsObject& props);

    /// The script's menu at the tile's button, with the attachment's card above it where the screen shows one.
    Task<> OpenMenuAsync(QQuickItem* anchor);
    /// The viewer, or the alert that the attachment is not on this device.
    Task<> OpenViewerAsync();

private:
    /// The attachment's caption, rows and transfer, whose "Open" button opens the viewer.
    std::shared_ptr<ObservableObject> AttachmentCardForMenu() const;
};

} // namespace Korvid
