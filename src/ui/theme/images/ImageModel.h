#pragma once

#include "framework/observables/ObservableObject.h"

// The attachment viewer has an ImageModel and an ImageViewModel of its own, for a picture on the device.
namespace Korvid::Forms {

/// An image in its own colours, hidden until it is said to show. Belongs to the UI thread.
class ImageModel : public ObservableObject {
    STORED_VALUE(QString, Source)
    STORED_VALUE(bool, IsVisible)
};

} // namespace Korvid::Forms
