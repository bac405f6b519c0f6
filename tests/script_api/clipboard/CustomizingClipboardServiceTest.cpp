/*
 * Drives the clipboard module from a script and compares the real application clipboard, and the
 * snackbars that the view services recorded, with what the script asked for. The clipboard belongs
 * to the whole process, so each test puts its own content there before it looks.
 */
#include "script_api/clipboard/CustomizingClipboardService.h"

#include "script_api/UiThreadViewServices.h"
#include "support/scripting/TestEngine.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class ClipboardModule : public testing::Test {
protected:
    ClipboardModule() {
        js.Register(std::make_shared<CustomizingClipboardService>(views));
        js.Load(u"var clipboard = require('clipboard/v1');"_s);
    }

    // Declared before the engine, so both exist when the constructor body registers the service.
    std::shared_ptr<UiThreadViewServices> views = std::make_shared<UiThreadViewServices>();
    TestEngine js;
};

TEST_F(ClipboardModule, PutsTheTextThereAndSaysWhatWasCopied) {
    js.Run(u"await clipboard.saveToClipboardAsync('4711', 'Order number')"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4711");
    EXPECT_EQ(js.Eval(u"await clipboard.getClipboardContentAsync()"_s), Value("4711"));
    // Three ways to give no description: left out, null, and only blanks. The first makes the call
    // saveToClipboardAsync('x').
    for (const QString& description : {u""_s, u", null"_s, u", '   '"_s})
        js.Run(u"await clipboard.saveToClipboardAsync('x'"_s + description + u")"_s);
    // One message for each of the four calls, in order; only the first call named its content.
    EXPECT_EQ(views->Snackbars,
              (QStringList{u"Order number copied to clipboard"_s, u"Content was copied to clipboard"_s,
                           u"Content was copied to clipboard"_s, u"Content was copied to clipboard"_s}));
}

TEST_F(ClipboardModule, RefusesNoTextAndLeavesTheClipboardAsItWas) {
    // Taken for an empty text, it emptied the user's clipboard and said that it had been copied.
    QGuiApplication::clipboard()->setText(u"kept"_s);
    for (const char* value : {"undefined", "null"})
        EXPECT_EQ(js.ErrorOf(Format("await clipboard.saveToClipboardAsync({}, 'Order number')", value)),
                  "saveToClipboardAsync needs the value to copy as a text, not null or undefined.")
            << value;
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    // A refused copy must not announce a success either.
    EXPECT_TRUE(views->Snackbars.isEmpty());
}

TEST_F(ClipboardModule, GivesNullWithoutText) {
    // The clipboard takes ownership of this object in setMimeData, so it is not deleted here.
    auto* image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(image);
    EXPECT_TRUE(js.Eval(u"await clipboard.getClipboardContentAsync()"_s).IsNull());
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(js.Eval(u"await clipboard.getClipboardContentAsync()"_s).IsNull());
}

} // namespace
} // namespace Korvid
