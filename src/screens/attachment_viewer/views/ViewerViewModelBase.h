#pragma once

#include "screens/attachment_viewer/views/ViewerModelBase.h"

#include <qqmlregistration.h>

namespace Korvid {

/// The view-model of one kind of the viewer's content, over its model. UI thread.
class ViewerViewModelBase : public ObservableObject {
    Q_OBJECT
    /// Empty while there is no thumbnail.
    DERIVED_PROPERTY(QString, ThumbnailPath, model_->ThumbnailPath())

public:
    const std::shared_ptr<ViewerModelBase>& Model() const { return model_; }

protected:
    explicit ViewerViewModelBase(std::shared_ptr<ViewerModelBase> model) : model_(std::move(model)) {}

private:
    const std::shared_ptr<ViewerModelBase> model_;
};

} // namespace Korvid
