#pragma once

#include "screens/attachment_viewer/views/ViewerViewModelBase.h"
#include "screens/attachment_viewer/views/status/UnsupportedModel.h"

namespace Korvid {

/// Says that the viewer cannot show the file, and which file it is. UI thread.
class UnsupportedViewModel final : public ViewerViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Text, model_->Text())

public:
    explicit UnsupportedViewModel(std::shared_ptr<UnsupportedModel> model)
        : ViewerViewModelBase(model), model_(std::move(model)) {}

private:
    const std::shared_ptr<UnsupportedModel> model_;
};

} // namespace Korvid
