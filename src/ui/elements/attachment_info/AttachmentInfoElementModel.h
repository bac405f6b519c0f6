#pragma once

#include "framework/tasks/NewestWins.h"
#include "script_api/files/IAttachmentHandler.h"
#include "ui/elements/base/ElementWithPropertiesModel.h"

namespace Korvid {

class IAttachmentManager;

/// One attachment of a record as a card, the script's "attachmentInfoElement": `{binaryData, title, compact,
/// properties, footer, actionAsync}`, where `binaryData` is the attachment's uid. It follows the attachment's transfer
/// record, which it looks up after each update. Belongs to the UI thread.
class AttachmentInfoElementModel : public ElementWithPropertiesModel {
    /// Empty without `binaryData`.
    STORED_VALUE(QString, AttachmentUid)
    /// The transfer record of AttachmentUid; null while it is not known, also right after the uid has changed.
    STORED_VALUE(std::shared_ptr<IAttachmentHandler>, AttachmentHandler)
    /// Whether the record's file has gone from the device. Asked anew at each change of what the record says of its
    /// file, and false until the disk has answered: the card shows what the status alone says meanwhile, and never
    /// offers to fetch a file that is there.
    STORED_VALUE(bool, IsFileMissing, false)

public:
    AttachmentInfoElementModel();

    /// Rows of each value in the compact form.
    static constexpr int CompactLines = 2;

    /// Throws ArgumentException for a `binaryData` that is not a text; nothing has changed then.
    void Update(const IJsObject& props, const IJsObject& children) override;
    /// Looks up the transfer record that the store holds for the uid now. Without a store there is none: the card then
    /// says that the device does not know the file.
    Task<> UpdateAsync(JsObjectPtr props) override;

    /// The record's thumbnail, as a full path; empty while there is none.
    QString Thumbnail() const;
    /// The viewer for the record, or the alert that the attachment is not on this device.
    Task<> OpenViewerAsync();

protected:
    int GetNumberOfLinesInCompactMode() const override { return CompactLines; }

private:
    void CheckFile();
    Task<> CheckFileAsync(QString file, NewestWins::Ticket check);

    /// The attachment store, taken once; null where the application has none.
    std::shared_ptr<IAttachmentManager> attachmentManager_;
    /// A look-up that a later one, or another uid, overtook sets nothing.
    NewestWins lookUps_;
    NewestWins fileChecks_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
