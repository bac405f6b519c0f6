#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/Properties.h"
#include "script_api/files/IAttachmentHandler.h"

namespace Korvid {

/// What is left of one attachment's transfer. Observable; owned by the UI thread.
class ITransferState {
public:
    virtual ~ITransferState() = default;

    /// The total size less what has been transferred, each 0 while unknown; so negative when only the latter is.
    virtual qint64 BytesLeft() const = 0;
};

using TransferStateList = QList<std::shared_ptr<ITransferState>>;

/// The bytes left of an attachment handler, following both of its sizes. UI thread.
class TransferState final : public ObservableObject, public ITransferState {
    DERIVED_VALUE(qint64, BytesLeft, attachment_->TotalSize().value_or(0) - attachment_->TransferredSize().value_or(0))

public:
    explicit TransferState(std::shared_ptr<IAttachmentHandler> attachment) : attachment_(std::move(attachment)) {}

private:
    const std::shared_ptr<IAttachmentHandler> attachment_;
};

} // namespace Korvid
