/*
 * Runs the viewer in a shell window and checks what a user would see. A test adds an attachment,
 * opens it through the provider, changes its handler while the page is open, and reads texts,
 * bounds and pixels from the window or evaluates scripts in the web view. Texts are read directly
 * after a change, but pictures and web pages are painted later and have to be waited for.
 * Screenshots are taken only once the state they show has been reached.
 */
#include "screens/attachment_viewer/NavigationUriViewer.h"
#include "screens/attachment_viewer/SamplePdf.h"
#include "screens/attachment_viewer/ViewerFixture.h"
#include "support/core/ExpectThrows.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QBuffer>
#include <QImage>

namespace Korvid {
namespace {

class ViewerPageTest : public ViewerFixture {};

// Takes one open page from Remote over Pending and Synchronizing to Finished; it is never
// reopened, so each change has to arrive through the handler.
TEST_F(ViewerPageTest, AFileFetchedOnDemandGoesFromItsProgressToItsContentByItself) {
    const auto log = AddAttachment(u"log1"_s, u"log"_s, Status::Remote);
    Open(log, u"Service log"_s);
    EXPECT_EQ(window.TextOf("title"), u"Service log");
    EXPECT_EQ(window.TextOf("dummyText"), u"Downloading attachments within the Viewer is not supported yet.");
    EXPECT_THAT(Owner->Started, testing::ElementsAre(u"log1"));

    // From here on the test plays the transfer itself, by setting on the handler what a download
    // would report.
    log->SetStatus(Status::Pending);
    EXPECT_EQ(window.TextOf("progressText"), u"Download pending.");
    EXPECT_EQ(window.TextOf("additionalText"), u"Waiting for previous download to finish");
    EXPECT_TRUE(window.IsShown("pendingImage"));
    // Kept to prove below that the start of the transfer updates this item and does not replace it
    // by a new one.
    QQuickItem* const progress = window.Find("progressView");

    log->SetTotalSize(3'000'000);
    log->SetStatus(Status::Synchronizing);
    log->SetTransferredSize(1'500'000);
    EXPECT_EQ(window.TextOf("progressText"), u"1.5 MB of 3 MB");
    EXPECT_EQ(window.TextOf("percentageText"), u"50 %");
    EXPECT_FALSE(window.IsShown("additionalText"));
    EXPECT_EQ(window.Find("progressView"), progress);
    // Half of the bytes are half of the circle: 1'500'000 / 3'000'000 * 360 = 180.
    EXPECT_EQ(SettledArc(), 180);
    window.SaveInBothThemes("attachment_viewer/progress");

    // The quotes, angle brackets and line breaks would come out changed if the text were not
    // escaped on its way into the page.
    const QByteArray text = "2025-03-03 09:05 Pump 7 started\n2025-03-03 09:07 Pressure \"high\" <12 bar>\n";
    // The file has to be in place before the status says Finished, since that status makes the
    // page load it.
    SetFile(*log, u"log1.log"_s, text);
    log->SetStatus(Status::Finished);
    // Until the editor exists the expression fails, and `Eval` returns the error as a text. That
    // is unequal to the file's text, so the wait goes on.
    WaitUntil([&] { return Eval(WebView(), "editor.getValue()") == Value(QString::fromUtf8(text)); });
    EXPECT_EQ(Eval(WebView(), "editor.getReadOnly()"), true);
    // The text opens at its beginning, not at the end of what was inserted.
    EXPECT_EQ(Eval(WebView(), "editor.getCursorPosition().row"), 0);
    window.SaveScreenshot("attachment_viewer/text");

    window.Click("backButton");
    window.WaitUntilGone(u"attachmentViewer"_s);
}

TEST_F(ViewerPageTest, AFailedDownloadSaysWhatWentWrongAndWhetherItIsTriedAgain) {
    const auto photo = AddAttachment(u"p1"_s, u"jpg"_s, Status::Error);
    photo->SetErrorType(AttachmentHandler::ErrorTypes::Permanent);
    photo->SetErrorMessage(u"File is missing locally."_s);
    Open(photo, u"Photo"_s);
    EXPECT_EQ(window.TextOf("errorMessage"), u"Download failed");
    EXPECT_EQ(window.TextOf("errorDetails"), u"File is missing locally.");
    window.SaveInBothThemes("attachment_viewer/error-permanent");

    // The status stays Error; changing type, message and sizes alone has to update both texts. The
    // message moves from the details to the headline, and the details now tell of the retry.
    photo->SetErrorType(AttachmentHandler::ErrorTypes::Temporary);
    photo->SetErrorMessage(u"Download failed multiple times. Will try again later."_s);
    photo->SetTotalSize(4'000'000);
    photo->SetTransferredSize(1'000'000);
    EXPECT_EQ(window.TextOf("errorMessage"), u"Download failed multiple times. Will try again later.");
    EXPECT_EQ(window.TextOf("errorDetails"), u"Retrying to download in a moment 25% 1 MB of 4 MB");
    window.SaveScreenshot("attachment_viewer/error-temporary");
}

TEST_F(ViewerPageTest, APictureFitsThePageInItsOwnProportions) {
    QImage picture(2000, 500, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    Open(AddAttachment(u"i1"_s, u"PNG"_s, Status::Finished, png), u"Nameplate"_s);

    const QRectF area = window.BoundsOf("imageViewer");
    // The picture is decoded and painted some time after the page shows, so its colour is waited
    // for before the edges are checked.
    WaitUntil([&] { return window.ColorAt(area.center()) == QColor(Qt::red); });
    // 4 to 1 in an area that is less wide: bands above and below.
    EXPECT_EQ(window.ColorAt({area.center().x(), area.top() + 30}), QColor(Qt::black));
    // Red this close to the side means that the picture fills the width. In an area 1024 wide it
    // would be 1024 by 256.
    EXPECT_EQ(window.ColorAt({area.left() + 20, area.center().y()}), QColor(Qt::red));
    window.SaveScreenshot("attachment_viewer/image");
}

TEST_F(ViewerPageTest, APdfDocumentGetsItsFirstPagePainted) {
    Open(AddAttachment(u"d1"_s, u".pdf"_s, Status::Finished, SamplePdf()), u"Manual"_s);
    // The page's script sets this state; the pixels are still waited for separately, because they
    // reach the window later.
    WaitUntil([&] { return Eval(WebView(), "document.body.dataset.state") == "painted"; });
    const QRectF area = window.BoundsOf("pdfViewer");
    // The sample page is half as high as it is wide, so fitted to the width its middle lies a
    // quarter of the width below the top. In an area of 1000 by 600 the centre is at 300, and 300
    // - (300 - 250) = 250. That point is inside the red, clear of the white margin.
    WaitUntil([&] {
        return window.ColorAt(area.center() - QPointF(0, area.height() / 2 - area.width() / 4)) == QColor(Qt::red);
    });
    window.SaveScreenshot("attachment_viewer/pdf");
}

TEST_F(ViewerPageTest, APdfDocumentThatCannotBeReadSaysSo) {
    // The content has a PDF header but no objects, so the type is accepted and only the reading
    // fails.
    Open(AddAttachment(u"d2"_s, u"pdf"_s, Status::Finished, "%PDF-1.4\ncut short"), u"Manual"_s);
    WaitUntil([&] { return Eval(WebView(), "document.body.dataset.state") == "failed"; });
    // Only the first line is compared, as further lines may follow it.
    EXPECT_EQ(Eval(WebView(), "document.getElementById('failure').textContent.split('\\n')[0]"),
              "There was an error opening this PDF file.");
    // And the user sees it: light text on the page's dark ground.
    const QRectF area = window.BoundsOf("pdfViewer");
    WaitUntil([&] {
        const QImage shot = window.Grab();
        // Looks through a strip 400 wide, from 40 to 120 below the top. One light pixel is enough,
        // and a threshold is used because the smoothed edges of letters have no exact colour.
        for (int x = int(area.center().x()) - 200; x < int(area.center().x()) + 200; ++x)
            for (int y = int(area.top()) + 40; y < int(area.top()) + 120; y += 2)
                if (shot.pixelColor(x, y).lightness() > 200)
                    return true;
        return false;
    });
    window.SaveScreenshot("attachment_viewer/pdf-failed");
}

TEST_F(ViewerPageTest, AnHtmlFileIsRenderedButNothingOfItRuns) {
    // The script would turn the heading red, so its colour tells whether the script ran.
    const QByteArray page = "<body style='margin: 0; background: white'>"
                            "<h1 style='color: #4C91BF; font-size: 64px'>Pump 7</h1>"
                            "<script>document.querySelector('h1').style.color = 'red'</script>"
                            "<img src='https://example.com/tracker.png'></body>";
    Open(AddAttachment(u"h1"_s, u"html"_s, Status::Finished, page), u"Report"_s);
    const QRectF area = window.BoundsOf("WebView");
    // Looks for the exact colour on every second pixel; letters of this size have strokes wide
    // enough to be hit.
    const auto headingIn = [&](const QColor& color) {
        const QImage shot = window.Grab();
        for (int x = int(area.left()); x < int(area.left() + 300); x += 2)
            for (int y = int(area.top()); y < int(area.top() + 100); y += 2)
                if (shot.pixelColor(x, y) == color)
                    return true;
        return false;
    };
    // Waits for either colour, so that a script that did run fails the check below at once instead
    // of letting the wait time out.
    WaitUntil([&] { return headingIn(QColor("#4C91BF")) || headingIn(Qt::red); });
    EXPECT_FALSE(headingIn(Qt::red));
    window.SaveScreenshot("attachment_viewer/html");
}

TEST_F(ViewerPageTest, AModalViewerEndsOnlyOnceItIsClosed) {
    const auto report = AddAttachment(u"r1"_s, u"docx"_s, Status::Finished, "PK");
    // Held and not awaited: the task of a modal viewer ends only when it is closed, so awaiting it
    // here would never get to the click.
    const Task<> shown = viewer->ShowAttachmentAsync(report, u"Report"_s, true);
    // Once it has come into place.
    WaitUntil(
        [&] { return window.IsShown(u"unsupportedFileView"_s) && window.BoundsOf("attachmentViewer").top() == 0; });
    EXPECT_EQ(window.TextOf("unknownText"), u"Report (docx)");
    EXPECT_EQ(window.TextOf("unknownFileType"), u"Unsupported File Type");
    // It covers the window's title bar, so a desktop keeps one above the page.
    const double bar = Service::DeviceConfiguration->TitleBarHeight();
    EXPECT_GT(bar, 0.0);
    QQuickItem* page = window.Find("attachmentViewer");
    EXPECT_EQ(window.BoundsOf(window.Find("titleBarDragArea", page)), QRectF(0, 0, window.Window().width(), bar));
    window.SaveInBothThemes("attachment_viewer/unsupported");
    EXPECT_FALSE(shown.IsCompleted());

    // Closing has to do both: complete the task and take the page off the window.
    window.Click("backButton");
    WaitUntil([&] { return shown.IsCompleted(); });
    window.WaitUntilGone(u"attachmentViewer"_s);
}

// No handler is stored under this uid, so the lookup gives null. The navigation must turn that
// into an error that names the uid.
TEST_F(ViewerPageTest, AnAttachmentThatIsNotKnownFailsTheNavigation) {
    NavigationUriBuilder builder(NavigationPageType::AttachmentViewer);
    EXPECT_THROWS(Await(viewer->GetViewAsync(NavigationUriViewer::SetAttachmentUid(builder, u"gone"_s).Create())),
                  InvalidOperationException, "The attachment 'gone' is not known on this device.");
}

// The same shell in a narrow window and with the phone idiom.
class ViewerOnAPhoneTest : public ViewerFixture {
protected:
    ViewerOnAPhoneTest() : ViewerFixture({.Size = {390, 800}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(ViewerOnAPhoneTest, ShowsTheProgressAndTheFailureOfADownload) {
    const auto photo = AddAttachment(u"p1"_s, u"jpg"_s, Status::Synchronizing);
    // The sizes are set before the page opens, so it has to read the present values and not just
    // react to changes.
    photo->SetTotalSize(3'000'000);
    photo->SetTransferredSize(1'500'000);
    Open(photo, u"Photo of the nameplate"_s);
    EXPECT_EQ(window.TextOf("progressText"), u"1.5 MB of 3 MB");
    EXPECT_EQ(SettledArc(), 180);
    window.SaveInBothThemes("attachment_viewer/progress-phone");

    // Type and message come before the status, so the error view finds them when it appears.
    photo->SetErrorType(AttachmentHandler::ErrorTypes::Permanent);
    photo->SetErrorMessage(u"File is missing locally."_s);
    photo->SetStatus(Status::Error);
    EXPECT_EQ(window.TextOf("errorMessage"), u"Download failed");
    window.SaveScreenshot("attachment_viewer/error-phone");
}

} // namespace
} // namespace Korvid
