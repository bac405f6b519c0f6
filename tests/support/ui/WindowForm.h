#pragma once

#include "support/ui/TestWindow.h"

#include <gtest/gtest.h>

namespace Korvid {

/// One form factor of the test window, for the tests that run in each.
struct WindowForm {
    QString Name;
    TestWindowOptions Window;
};

/// Names a test after its form; gtest takes letters, digits and underscores only.
inline std::string WindowFormName(const testing::TestParamInfo<WindowForm>& info) {
    return QString(info.param.Name).replace(u'-', u'_').toStdString();
}

} // namespace Korvid
