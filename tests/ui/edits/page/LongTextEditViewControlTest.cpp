/*
 * Shows a long text edit control by itself in a test window, without a script page, and drives it
 * with clicks and keys. Both tests build the control from one QML snippet that varies in the first
 * text and in whether characters are counted, and then compare the control's properties with what
 * the window shows. The first test also saves a picture in the light and in the dark theme.
 */
#include "support/core/Await.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/colors/ApplicationStyleManager.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// An id is visible only inside the snippet, so the root item exposes the control through an alias
// that callers read with property("control"). The text lands unescaped in a QML string literal, so
// it must hold no quote and no backslash.
QQuickItem* ShowControl(TestWindow& window, const QString& text, bool counter) {
    return window.ShowQml(uR"(import Tambrel.Edits
        Item {
            property alias control: control
            LongTextEditViewControl {
                id: control
                x: 16; y: 16; width: parent.width - 32
                caption: "Description"
                text: "%1"
                activateCharCounter: %2
            }
        })"_s.arg(text, counter ? u"true"_s : u"false"_s)
                              .toUtf8());
}

TEST(LongTextEditViewControl, CountsTheCharactersItsUserTypesWhereAsked) {
    TestWindow window({.Size = {420, 260}});
    QQuickItem* control = ShowControl(window, u"abc"_s, true)->property("control").value<QQuickItem*>();
    EXPECT_EQ(window.TextOf("charCounter"), "3");
    window.Click("longTextEdit");
    EXPECT_TRUE(control->property("hasFocus").toBool());
    // The click may put the cursor inside the text; End makes the typing append, so "abc" becomes
    // "abcde" and the count goes from 3 to 5.
    window.PressKey(Qt::Key_End);
    window.Type(u"de"_s);
    EXPECT_EQ(control->property("text").toString(), "abcde");
    EXPECT_EQ(window.TextOf("charCounter"), "5");
    window.SaveScreenshot("edits/long_text_control-light");
    window.Device().SetTheme(Theme::Dark);
    // On the theme's ground, as a dialog shows it.
    window.Window().setColor(window.Styles().Colors()[ApplicationStyle::General_IntensityWhiteX1]);
    window.Settle();
    window.SaveScreenshot("edits/long_text_control-dark");

    window.PressKey(Qt::Key_A, Qt::ControlModifier);
    window.PressKey(Qt::Key_Delete);
    EXPECT_EQ(window.TextOf("charCounter"), "0");
    // An emptied edit keeps a frame at least 100 high.
    EXPECT_GE(window.BoundsOf("longTextEdit").height(), 100);
}

TEST(LongTextEditViewControl, ShowsNoCounterUnlessAskedAndRefusesInputWhenReadOnly) {
    TestWindow window({.Size = {420, 260}});
    QQuickItem* control = ShowControl(window, u"abc"_s, false)->property("control").value<QQuickItem*>();
    window.Click("longTextEdit");
    window.Type(u"d"_s);
    // A counter that is hidden passes, and so does one that is shown but blank. The text is read
    // only where the counter is shown.
    EXPECT_FALSE(window.IsShown(u"charCounter"_s) && !window.TextOf("charCounter").trimmed().isEmpty());

    // Set on the live control after "d" went in, so the later "e" must be dropped and "abcd"
    // stays.
    control->setProperty("isReadOnly", true);
    window.PressKey(Qt::Key_End);
    window.Type(u"e"_s);
    EXPECT_EQ(control->property("text").toString(), "abcd");
}

} // namespace
} // namespace Korvid
