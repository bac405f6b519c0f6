#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"

namespace Korvid {

/// An icon or image with a colour style. Belongs to the UI thread.
class ImageExModel : public ObservableObject {
    STORED_VALUE(QString, AutomationId)
    STORED_VALUE(QString, Source)
    STORED_VALUE(Korvid::ColorStyle, ColorStyle)
    STORED_VALUE(bool, IsVisible)
    STORED_VALUE(bool, IsEnabled, true)

public:
    explicit ImageExModel(QString source = {}, QString automationId = {}) {
        SetSource(std::move(source));
        SetAutomationId(std::move(automationId));
    }
};

} // namespace Korvid
