#pragma once

#include "support/ui/TestWindow.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {

/// A window for pieces of QML that use the controls.
class ControlsTest : public testing::Test {
protected:
    QQuickItem* Show(const QByteArray& qml, const QVariantMap& properties = {}) {
        return window.ShowQml("import Tambrel.Controls\n" + qml, properties);
    }

    /// Keeps an object that the QML refers to until the window is gone.
    template <class Object>
    QVariant Kept(const std::shared_ptr<Object>& object) {
        kept_.push_back(object);
        return QVariant::fromValue(object.get());
    }

    QColor Color(ApplicationStyle style) const { return window.Styles().Colors()[style]; }

    void UseDarkTheme() {
        window.Device().SetTheme(Theme::Dark);
        window.Window().setColor(Color(ApplicationStyle::General_IntensityWhiteX1));
    }

    void SaveInBothThemes(const QString& name) {
        window.SaveScreenshot("controls/" + name + "-light");
        UseDarkTheme();
        window.SaveScreenshot("controls/" + name + "-dark");
    }

private:
    std::vector<std::shared_ptr<QObject>> kept_;

protected:
    TestWindow window;
};

} // namespace Korvid
