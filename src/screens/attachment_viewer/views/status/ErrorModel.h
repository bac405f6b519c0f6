#pragma once

#include "screens/attachment_viewer/views/ViewerModelBase.h"

namespace Korvid {

/// A download that failed: what went wrong, and whether it is tried again. UI thread.
class ErrorModel final : public ViewerModelBase {
public:
    using ErrorTypes = IAttachmentHandler::ErrorTypes;

private:
    /// A failure without a kind is tried again, as a temporary one is.
    DERIVED_VALUE(ErrorTypes, ErrorType, AttachmentHandler()->ErrorType().value_or(ErrorTypes::Temporary))
    DERIVED_VALUE(QString, ErrorMessage,
                  GetErrorMessage(AttachmentHandler()->ErrorType(), AttachmentHandler()->ErrorMessage(),
                                  *AttachmentHandler()))
    DERIVED_VALUE(QString, ErrorMessageDetailed,
                  GetDetailedMessage(AttachmentHandler()->ErrorType(), AttachmentHandler()->ErrorMessage(),
                                     *AttachmentHandler()))

public:
    explicit ErrorModel(std::shared_ptr<IAttachmentHandler> handler) : ViewerModelBase(std::move(handler)) {}

    /// "Download failed" for a permanent failure, else the failure's own text.
    static QString GetErrorMessage(std::optional<ErrorTypes> errorType, const QString& errorMessage,
                                   const IAttachmentHandler& handler);
    /// The failure's own text for a permanent failure, else when and how far it is tried again.
    static QString GetDetailedMessage(std::optional<ErrorTypes> errorType, const QString& errorMessage,
                                      const IAttachmentHandler& handler);
};

} // namespace Korvid
