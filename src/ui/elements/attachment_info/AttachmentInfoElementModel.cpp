#include "ui/elements/attachment_info/AttachmentInfoElementModel.h"

#include "framework/observables/ChangeBatch.h"
#include "framework/observables/Observe.h"
#include "script_api/files/AttachmentElementsUtility.h"
#include "script_api/files/IAttachmentManager.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid {

AttachmentInfoElementModel::AttachmentInfoElementModel()
    : attachmentManager_(AttachmentElementsUtility::AttachmentStore()) {
    subscriptions_ += Observe(
        [this] {
            const auto record = AttachmentHandler();
            return record ? std::tuple(record.get(), record->File(), record->Status(), record->Direction())
                          : std::tuple(record.get(), QString(), IAttachmentHandler::StatusTypes{},
                                       IAttachmentHandler::DirectionTypes{});
        },
        [this] { CheckFile(); });
}

void AttachmentInfoElementModel::CheckFile() {
    const NewestWins::Ticket check = fileChecks_.Begin();
    SetIsFileMissing(false);
    if (const auto record = AttachmentHandler(); record && !record->File().isEmpty())
        Detach(CheckFileAsync(record->File(), check));
}

Task<> AttachmentInfoElementModel::CheckFileAsync(QString file, NewestWins::Ticket check) {
    const auto self = Shared(this);
    SetIsFileMissing(co_await check.Guard(AttachmentElementsUtility::FileIsMissingAsync(file)));
}

void AttachmentInfoElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString binaryData;
    std::optional<bool> compact;
    props.GetProperties("binaryData", binaryData, "compact", compact);
    const ChangeBatch batch;
    // A bare array of rows is a table: inline rows in the compact card, a list otherwise.
    UpdateElementWithProperties(
        props, {.Type = compact.value_or(false) ? u"tableInline"_s : u"tableList"_s, .ListStyle = u"medium"_s});
    UpdateFooter(props);
    // Another attachment, or none: nothing of the last one's transfer may stay on the card.
    if (binaryData != AttachmentUid()) {
        lookUps_.End();
        SetAttachmentHandler(nullptr);
    }
    SetAttachmentUid(binaryData);
}

Task<> AttachmentInfoElementModel::UpdateAsync(JsObjectPtr) {
    const auto self = Shared(this);
    const QString uid = AttachmentUid();
    if (uid.isEmpty() || !attachmentManager_)
        co_return;
    // Asked at every update: the store replaces the record of a uid, as when an upload is withdrawn, and drops it, and
    // the card must not go on showing the transfer of one it has let go.
    const NewestWins::Ticket lookUp = lookUps_.Begin();
    auto record = co_await attachmentManager_->GetAttachmentHandlerAsync(uid);
    // An update while this one waited may have named another attachment.
    if (lookUp.IsCurrent())
        SetAttachmentHandler(std::move(record));
}

QString AttachmentInfoElementModel::Thumbnail() const {
    const auto record = AttachmentHandler();
    return record ? record->Thumbnail() : QString();
}

Task<> AttachmentInfoElementModel::OpenViewerAsync() {
    const auto self = Shared(this);
    co_await AttachmentElementsUtility::OpenAttachmentViewerAsync(AttachmentHandler(),
                                                                  Title() ? Title()->Caption() : QString(), false);
}

} // namespace Korvid
