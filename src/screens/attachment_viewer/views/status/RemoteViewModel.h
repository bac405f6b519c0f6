#pragma once

#include "screens/attachment_viewer/views/ViewerViewModelBase.h"
#include "screens/attachment_viewer/views/status/RemoteModel.h"

namespace Korvid {

/// The notice of an attachment that is on the server only. UI thread.
class RemoteViewModel final : public ViewerViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Text, model_->Text())

public:
    explicit RemoteViewModel(std::shared_ptr<RemoteModel> model)
        : ViewerViewModelBase(model), model_(std::move(model)) {}

private:
    const std::shared_ptr<RemoteModel> model_;
};

} // namespace Korvid
