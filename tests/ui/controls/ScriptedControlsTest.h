#pragma once

#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"
#include "ui/controls/ControlsTest.h"

namespace Korvid {

/// A window for controls that scripts describe, whose actions may block input or open the error page.
class ScriptedControlsTest : public ControlsTest {
protected:
    TestEngine js;
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
};

} // namespace Korvid
