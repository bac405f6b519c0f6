/*
 * Exposes the file path of an image model to QML.
 */
#pragma once

#include "screens/attachment_viewer/views/ViewerViewModelBase.h"
#include "screens/attachment_viewer/views/content/ImageModel.h"

namespace Korvid {

/// A picture, fitted into the page. UI thread.
class ImageViewModel final : public ViewerViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, FilePath, model_->FilePath())

public:
    // The base takes its copy first, as bases are constructed before members; the move then
    // empties only the parameter.
    explicit ImageViewModel(std::shared_ptr<ImageModel> model) : ViewerViewModelBase(model), model_(std::move(model)) {}

private:
    const std::shared_ptr<ImageModel> model_;
};

} // namespace Korvid
