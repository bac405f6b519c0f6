#pragma once

#include "screens/attachment_viewer/views/ViewerViewModelBase.h"
#include "screens/attachment_viewer/views/status/ErrorModel.h"

namespace Korvid {

/// The texts of a failed download, and whether it is tried again. UI thread.
class ErrorViewModel final : public ViewerViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, ErrorMessage, model_->ErrorMessage())
    DERIVED_PROPERTY(QString, ErrorMessageDetailed, model_->ErrorMessageDetailed())
    /// A permanent failure shows the device's error, any other the cloud's.
    DERIVED_PROPERTY(bool, IsPermanent, model_->ErrorType() == ErrorModel::ErrorTypes::Permanent)

public:
    explicit ErrorViewModel(std::shared_ptr<ErrorModel> model) : ViewerViewModelBase(model), model_(std::move(model)) {}

private:
    const std::shared_ptr<ErrorModel> model_;
};

} // namespace Korvid
