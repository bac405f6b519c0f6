#pragma once

#include "framework/observables/Observe.h"
#include "ui/theme/images/ImageModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid::Forms {

/// An image in its own colours for a view. With a model it takes over the model's source and visibility, now and after
/// each change; without one it keeps what it showed last. Belongs to the UI thread.
class ImageViewModel : public ObservableObject {
    Q_OBJECT
    QML_ANONYMOUS
    STORED_VALUE(std::shared_ptr<ImageModel>, Model)
    STORED_PROPERTY(QString, Source)
    STORED_PROPERTY(bool, IsVisible)

public:
    ImageViewModel() = default;
    explicit ImageViewModel(std::shared_ptr<ImageModel> model) { PrepareModel(std::move(model)); }

    void PrepareModel(std::shared_ptr<ImageModel> model);

private:
    std::vector<Subscription> modelChanges_;
};

} // namespace Korvid::Forms
