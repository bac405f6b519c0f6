#include "ui/theme/application/App.h"

#include "support/ui/TestWindow.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// The test screen is 800 by 800 units, narrower than a desktop's form, as a screen of 1280 by 800 pixels is at 150 %;
// a phone's form fits it.
TEST(App, TheWindowTakesItsFormsSizeWithinTheScreen) {
    struct Case {
        FormFactor Idiom;
        QSize Expected;
    };
    for (const Case& expected : {Case{FormFactor::Desktop, {800, 800}}, Case{FormFactor::Phone, {390, 800}}}) {
        const TestWindow window({.Size = {}, .Idiom = expected.Idiom});
        const QQuickWindow& shown = window.Application().Window();
        ASSERT_EQ(shown.screen()->availableSize(), QSize(800, 800));
        EXPECT_EQ(shown.size(), expected.Expected);
    }
}

} // namespace
} // namespace Korvid
