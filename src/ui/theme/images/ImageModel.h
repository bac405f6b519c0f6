#pragma once

#include "framework/observables/ObservableObject.h"

namespace Korvid {

/// An image in its own colours. Belongs to the UI thread.
class ImageModel : public ObservableObject {
    STORED_VALUE(QString, Source)
    STORED_VALUE(bool, IsVisible)
};

} // namespace Korvid
