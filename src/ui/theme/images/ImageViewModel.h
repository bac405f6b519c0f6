#pragma once

#include "ui/theme/images/ImageModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// An ImageModel for a view. Belongs to the UI thread.
class ImageViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(std::shared_ptr<ImageModel>, Model)
    DERIVED_PROPERTY(QString, Source, Model() ? Model()->Source() : QString())
    DERIVED_PROPERTY(bool, IsVisible, Model() && Model()->IsVisible())

public:
    explicit ImageViewModel(std::shared_ptr<ImageModel> model = {}) { SetModel(std::move(model)); }
};

} // namespace Korvid
