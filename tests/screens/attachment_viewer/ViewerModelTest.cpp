/*
 * Checks at the level of the models what the viewer shows for a transfer, how it follows that
 * transfer while open, and how its texts are worded. Most tests build a real handler, wrap it in a
 * model or view model, change the handler and read the result back, while the fixture's `Owner`
 * tells which transfers were started and which records were saved. Results of work on the disk
 * arrive later and are waited for; changes of status are read straight away. The text tests mainly
 * call static functions with plain values.
 */
#include "attachments/handlers/HandlerFixture.h"
#include "foundation/texts/Texts.h"
#include "navigation/uris/NavigationUriBuilder.h"
#include "screens/attachment_viewer/NavigationUriViewer.h"
#include "screens/attachment_viewer/ViewerFakes.h"
#include "screens/attachment_viewer/ViewerProvider.h"
#include "screens/attachment_viewer/ViewerViewModel.h"
#include "screens/attachment_viewer/views/content/ImageModel.h"
#include "screens/attachment_viewer/views/content/PdfModel.h"
#include "screens/attachment_viewer/views/content/WebModel.h"
#include "screens/attachment_viewer/views/status/ErrorModel.h"
#include "screens/attachment_viewer/views/status/ProgressModel.h"
#include "screens/attachment_viewer/views/status/ProgressViewModel.h"
#include "screens/attachment_viewer/views/status/RemoteModel.h"
#include "screens/attachment_viewer/views/status/UnsupportedModel.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/navigation/FakeViewServices.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::HasSubstr;

// One value for each model class that `KindOf` tells apart, so that a table row can name the model
// it expects.
enum class Kind { Progress, Error, Remote, Image, Pdf, Web, Unsupported };

// Tries one cast after the other and returns at the first that fits.
Kind KindOf(const std::shared_ptr<ViewerModelBase>& model) {
    if (std::dynamic_pointer_cast<ProgressModel>(model))
        return Kind::Progress;
    if (std::dynamic_pointer_cast<ErrorModel>(model))
        return Kind::Error;
    if (std::dynamic_pointer_cast<RemoteModel>(model))
        return Kind::Remote;
    if (std::dynamic_pointer_cast<ImageModel>(model))
        return Kind::Image;
    if (std::dynamic_pointer_cast<PdfModel>(model))
        return Kind::Pdf;
    if (std::dynamic_pointer_cast<WebModel>(model))
        return Kind::Web;
    // What is left has to be the unsupported model. A null pointer or a model class that is not
    // listed above fails here instead of passing unnoticed as `Unsupported`.
    EXPECT_TRUE(std::dynamic_pointer_cast<UnsupportedModel>(model));
    return Kind::Unsupported;
}

class ViewerModelTest : public HandlerFixture {
protected:
    // Each handler gets the uid a1 and a name made of the uid and the extension just as given. No
    // file is written, so a test that needs one creates it and calls `SetFileName` itself.
    std::shared_ptr<AttachmentHandler> Handler(const QString& extension, Status status,
                                               Direction direction = Direction::Download) {
        return Make<AttachmentHandler>(u"a1"_s, u"a1"_s + extension, status, direction, std::nullopt, extension, Owner);
    }
};

// Status, direction and extension decide together. A jpg in status Error gives the error model as
// a download but the picture as an upload, while Remote gives the remote model even for an upload.
// For finished downloads the extension decides, whatever its case and with or without a leading
// dot.
TEST_F(ViewerModelTest, ShowsWhatTheStatusAndTheFileTypeAllow) {
    struct Case {
        QString Extension;
        Status State;
        Direction Way;
        Kind Expected;
    };
    for (const auto& [extension, status, direction, expected] : std::initializer_list<Case>{
             {"jpg", Status::Pending, Direction::Download, Kind::Progress},
             {"jpg", Status::Synchronizing, Direction::Download, Kind::Progress},
             {"jpg", Status::Error, Direction::Download, Kind::Error},
             {"jpg", Status::Remote, Direction::Upload, Kind::Remote},
             // An upload's file is on the device, whatever its transfer does.
             {"jpg", Status::Pending, Direction::Upload, Kind::Image},
             {"jpg", Status::Error, Direction::Upload, Kind::Image},
             {"JPEG", Status::Finished, Direction::Download, Kind::Image},
             {"svg", Status::Finished, Direction::Download, Kind::Image},
             {"PDF", Status::Finished, Direction::Download, Kind::Pdf},
             // Planned downloads keep the extension with its dot.
             {".pdf", Status::Finished, Direction::Download, Kind::Pdf},
             {"LOG", Status::Finished, Direction::Download, Kind::Web},
             {".html", Status::Finished, Direction::Download, Kind::Web},
             {"docx", Status::Finished, Direction::Download, Kind::Unsupported},
             {"", Status::Finished, Direction::Download, Kind::Unsupported},
         }) {
        // Names the failing row; status and direction appear as the numbers of their enum values.
        SCOPED_TRACE(Format("{} {} {}", extension, int(status), int(direction)));
        EXPECT_EQ(KindOf(Make<ViewerModel>(Handler(extension, status, direction), u"Report"_s)->Model()), expected);
    }
}

// The upload has its content from the start, so its model must outlive the changes of status,
// whereas the download has to change from progress to content.
TEST_F(ViewerModelTest, FollowsTheTransferAndKeepsOneContentModel) {
    const auto upload = Handler(u"jpg"_s, Status::Pending, Direction::Upload);
    const auto viewModel = Make<ViewerViewModel>(Make<ViewerModel>(upload, u"Photo"_s));
    const auto content = viewModel->ViewModel();
    upload->SetStatus(Status::Synchronizing);
    upload->SetStatus(Status::Finished);
    // Compares pointers, so a model that was rebuilt with the same content would fail too.
    EXPECT_EQ(viewModel->ViewModel(), content);

    const auto download = Handler(u"txt"_s, Status::Pending);
    const auto page = Make<ViewerViewModel>(Make<ViewerModel>(download, u"Log"_s));
    EXPECT_TRUE(std::dynamic_pointer_cast<ProgressViewModel>(page->ViewModel()));
    download->SetStatus(Status::Finished);
    // Read without a wait: the new model has to be in place by the first call after `SetStatus`.
    EXPECT_EQ(KindOf(page->ViewModel()->Model()), Kind::Web);

    // A closed view model gives up its content and answers null from then on.
    page->Close();
    EXPECT_EQ(page->ViewModel(), nullptr);
}

TEST_F(ViewerModelTest, AStatusThatNothingShowsGivesTheErrorPageAndNeverFailsTheTransfer) {
    ErrorPages errors;
    // The deleter does nothing because `errors` lives on the stack and must not be deleted by the
    // pointer. `errors` is declared first, so it outlives the service that points to it.
    const ScopedService factory(Service::UiFactory, std::shared_ptr<IUiFactory>(&errors, [](IUiFactory*) {}));
    const auto saved = Handler(u"jpg"_s, Status::WithoutData, Direction::Upload);
    const auto view = Await(ViewerProvider::GetCurrentViewAsync(saved, u"Photo"_s, false));
    // This is the level that `ErrorPages` gives its view, so it proves that the failure became a
    // page and did not come out of `Await`.
    EXPECT_EQ(view->NavigationLevel(), u"errorPage");
    EXPECT_THAT(errors.Shown, testing::ElementsAre(u"Attachment state WithoutData is not supported!"));

    // One that is open already shows nothing, and whoever changed the status goes on.
    const auto download = Handler(u"jpg"_s, Status::Pending);
    // The failure must not travel through `SetStatus` into the code that runs the transfer. It is
    // held back until somebody asks the view model for its content, and is thrown there.
    const auto page = Make<ViewerViewModel>(Make<ViewerModel>(download, u"Photo"_s));
    EXPECT_NO_THROW(download->SetStatus(Status::WithoutData));
    EXPECT_THROW(page->ViewModel(), NotSupportedException);
}

// The model is made at once and its text arrives later. The first half follows a read that
// succeeds, the second one for a file that was never written.
TEST_F(ViewerModelTest, AnHtmlFileIsReadOffTheUiThreadAndAReadThatFailsIsShownOnTheErrorPage) {
    const auto views = std::make_shared<FakeViewServices>();
    const ScopedService scopedViews{Service::ViewServices, views};
    QFile file(AttachmentPath(u"a1.html"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>Filter changed</p>");
    // Closing flushes what `QFile` still buffers; without it the model could read an empty file.
    file.close();

    const auto shown = Handler(u".html"_s, Status::Finished);
    shown->SetFileName(u"a1.html"_s);
    const auto page = Make<WebModel>(shown);
    // The window goes on while the file is read.
    EXPECT_FALSE(page->FileContent().Html);
    // An optional without a value is unequal to any text, so the wait simply goes on until the
    // read is done.
    WaitUntil([&] { return page->FileContent().Html == u"<p>Filter changed</p>"; });

    // No a2.html exists, so this read has to fail.
    const auto missing = Handler(u".html"_s, Status::Finished);
    missing->SetFileName(u"a2.html"_s);
    const auto gone = Make<WebModel>(missing);
    WaitUntil([&] { return !views->ErrorPages.isEmpty(); });
    // Only the title in front of the bar is compared; the whole entry is printed if it differs.
    EXPECT_TRUE(views->ErrorPages.first().startsWith(Texts::General("OpenFileError") + u'|'))
        << views->ErrorPages.first().toStdString();
    // A failed read leaves the content unset, which is not the same as an empty page.
    EXPECT_FALSE(gone->FileContent().Html);
}

TEST_F(ViewerModelTest, OpeningCountsAsViewingAndFetchesWhatIsMissing) {
    const auto remote = Handler(u"pdf"_s, Status::Remote);
    // The model is dropped at the end of the statement, so merely making it has to start the
    // download and set the time of viewing.
    Make<ViewerModel>(remote, u"Manual"_s);
    EXPECT_THAT(Owner->Started, testing::ElementsAre(u"a1"));
    EXPECT_TRUE(remote->ViewedAt().has_value());

    // Both handlers share the uid a1, so the first start must be forgotten before the second can
    // be judged.
    Owner->Started.clear();
    WriteAttachment(u"a1.pdf"_s);
    const auto finished = Handler(u"pdf"_s, Status::Finished);
    finished->SetFileName(u"a1.pdf"_s);
    Make<ViewerModel>(finished, u"Manual"_s);
    // Whether the file is still there is asked of the disk off this thread; the save follows the answer.
    WaitUntil([&] { return !Owner->Saved.empty(); });
    // Checked only after the save, because before the disk has answered the list would be empty in
    // any case.
    EXPECT_TRUE(Owner->Started.isEmpty());
    ASSERT_EQ(Owner->Saved.size(), 1);
    EXPECT_TRUE(Owner->Saved[0].ViewedAt.has_value());
}

// Two viewers hold the same handler. With two or one of them left the file is kept, and with none
// it is released, so the hold has to be counted per viewer and not simply switched off by the
// first that closes.
TEST_F(ViewerModelTest, KeepsTheFileOnTheDeviceUntilTheLastViewerOfItCloses) {
    const auto shown = Handler(u"pdf"_s, Status::Remote);
    auto first = Make<ViewerModel>(shown, u"Manual"_s);
    auto second = Make<ViewerModel>(shown, u"Manual"_s);
    EXPECT_TRUE(shown->IsKeptOnDevice());
    first.reset();
    EXPECT_TRUE(shown->IsKeptOnDevice());
    second.reset();
    EXPECT_FALSE(shown->IsKeptOnDevice());
}

// The title holds a space, `&`, `?` and letters beyond ASCII, which must be escaped to survive in
// a URI.
TEST(NavigationUriViewer, CarriesTheUidAndTheTitle) {
    NavigationUriBuilder builder(NavigationPageType::AttachmentViewer);
    NavigationUriViewer::SetAttachmentUid(builder, u"0b6f3c52-1d2e-4c1b-9a8e-5f7d3c2b1a00"_s);
    NavigationUriViewer::SetTitle(builder, u"Größe & Gewicht?"_s);
    // Goes through the text form and parses it again, so both the escaping and the unescaping are
    // tested.
    const NavigationUri uri = NavigationUri(builder.ToString());
    EXPECT_EQ(NavigationUriViewer::GetAttachmentUid(uri), u"0b6f3c52-1d2e-4c1b-9a8e-5f7d3c2b1a00");
    EXPECT_EQ(NavigationUriViewer::GetTitle(uri), u"Größe & Gewicht?");

    // A URI without a title reads as an empty text and does not fail.
    NavigationUriBuilder untitled(NavigationPageType::AttachmentViewer);
    EXPECT_EQ(NavigationUriViewer::GetTitle(NavigationUriViewer::SetAttachmentUid(untitled, u"a1"_s).Create()), u"");
}

// Has a name of its own because GoogleTest does not allow `TEST` and `TEST_F` in one suite, and
// `ViewerTexts` below uses `TEST`.
class ViewerTextsTest : public HandlerFixture {};

// A permanent error has a fixed headline with the message below it; a temporary one, or one
// without a type, has the message as headline and the retry below it. An empty message is replaced
// by a general text in either place. The progress is added only if the total is known and above 0,
// so nothing is divided by 0: 1'000'000 of 4'000'000 gives 25%, and a total of 0 gives the plain
// sentence. An unknown transferred size counts as 0, and the percentage is not rounded.
TEST(ViewerTexts, SayHowFarAFailedDownloadCameAndWhatHappensNext) {
    struct Case {
        std::optional<ErrorModel::ErrorTypes> Type;
        QString Message;
        std::optional<qint64> Transferred;
        std::optional<qint64> Total;
        QString Main;
        QString Details;
    };
    using enum ErrorModel::ErrorTypes;
    for (const auto& [type, message, transferred, total, main, details] : std::initializer_list<Case>{
             {Permanent, "File is missing locally.", {}, {}, "Download failed", "File is missing locally."},
             {Permanent, "", {}, {}, "Download failed", "An unexpected error occurred"},
             {Temporary, "Server busy", 1'000'000, 4'000'000, "Server busy",
              "Retrying to download in a moment 25% 1 MB of 4 MB"},
             {Temporary, "Server busy", 1'000, 3'000, "Server busy",
              "Retrying to download in a moment 33.333333333333336% 1 KB of 3 KB"},
             {Temporary, "Server busy", {}, 1'500, "Server busy", "Retrying to download in a moment 0% 0 b of 1.5 KB"},
             {std::nullopt, "", {}, {}, "An unexpected error occurred", "Retrying to download in a moment."},
             {Temporary, "Cut short", 5, 0, "Cut short", "Retrying to download in a moment."},
         }) {
        SCOPED_TRACE(message.toStdString());
        SizedTransfer transfer;
        transfer.Transferred = transferred;
        transfer.Total = total;
        EXPECT_EQ(ErrorModel::GetErrorMessage(type, message, transfer), main);
        EXPECT_EQ(ErrorModel::GetDetailedMessage(type, message, transfer), details);
    }
    // The direction changes the wording, and without sizes the sentence ends after the retry.
    SizedTransfer upload;
    upload.Way = IAttachmentHandler::DirectionTypes::Upload;
    EXPECT_EQ(ErrorModel::GetErrorMessage(Permanent, {}, upload), u"Upload failed");
    EXPECT_EQ(ErrorModel::GetDetailedMessage(Temporary, {}, upload), u"Retrying to upload in a moment.");
}

TEST_F(ViewerTextsTest, SayHowFarARunningDownloadIsAndWhatCannotBeShown) {
    EXPECT_EQ(ProgressModel::GetProgressText(1'500'000, 3'000'000), u"1.5 MB of 3 MB");
    EXPECT_EQ(ProgressModel::GetProgressText({}, {}), u"0 b of 0 b");
    // Percentages are rounded down, so 0.999 does not yet read as 100 %. Plain truncation would
    // not do: 0.29 * 100 is slightly below 29 as a double and would give 28, but 29 is expected.
    for (const auto& [percent, text] : std::initializer_list<std::pair<double, QString>>{
             {0.999, "99 %"}, {1, "100 %"}, {0.29, "29 %"}, {0.425, "42 %"}, {0, "0 %"}})
        EXPECT_EQ(ProgressViewModel::PercentTextOf(percent), text) << percent;
    // The extension loses its dot but keeps its case, and without one the brackets go too.
    EXPECT_EQ(UnsupportedModel::GetText(u"Report"_s, u"docx"_s), u"Report (docx)");
    EXPECT_EQ(UnsupportedModel::GetText(u"Report"_s, u".DOCX"_s), u"Report (DOCX)");
    EXPECT_EQ(UnsupportedModel::GetText(u"Report"_s, u""_s), u"Report");

    const auto pending = Make<AttachmentHandler>(u"a1"_s, u"a1.jpg"_s, Status::Pending, Direction::Download,
                                                 std::nullopt, u"jpg"_s, Owner);
    // One view model is kept throughout, so the texts below have to follow the handler's changes.
    const auto progress = Make<ProgressViewModel>(Make<ProgressModel>(pending));
    EXPECT_EQ(progress->Text(), u"Download pending.");
    EXPECT_EQ(progress->TextDetails(), u"Waiting for previous download to finish");
    // NaN stands for a progress that is not known yet. It is unequal even to itself, hence
    // `isnan`.
    EXPECT_TRUE(std::isnan(progress->Percent()));
    pending->SetTotalSize(3'000'000);
    pending->SetStatus(Status::Synchronizing);
    pending->SetTransferredSize(1'500'000);
    EXPECT_EQ(progress->Text(), u"1.5 MB of 3 MB");
    // 1'500'000 of 3'000'000 is 0.5.
    EXPECT_EQ(progress->PercentText(), u"50 %");
    EXPECT_EQ(progress->TextDetails(), u"");
}

// Only the extension of the path counts, in any case; these files do not exist.
TEST_F(ViewerTextsTest, AWebFileIsATextOrAnHtmlPageByItsExtension) {
    using enum WebModel::ContentType;
    for (const auto& [path, type] : std::initializer_list<std::pair<QString, WebModel::ContentType>>{
             {"/a/1.txt", Text}, {"/a/1.LOG", Text}, {"/a/1.TXT", Text}, {"/a/1.html", Html}, {"/a/1.HTM", Html}})
        EXPECT_EQ(WebModel::GetContentType(path), type) << path.toStdString();
    EXPECT_THROWS(WebModel::GetContentType(u"/a/1.pdf"_s), NotSupportedException,
                  "Unsupported Type for WebViewSource view viewer");
    EXPECT_EQ(WebModel::GetJsFunctionName(u"/a/1.log"_s), u"loadText");
    EXPECT_EQ(WebModel::GetJsFunctionName(u"/a/1.htm"_s), u"loadContent");

    // `Html` is dereferenced at once, so the editor's page has to be there without waiting for a
    // read.
    const QString editor = *WebModel::EditorContent().Html;
    EXPECT_THAT(editor.toStdString(), HasSubstr("ace.edit("));
    EXPECT_THAT(editor.toStdString(), testing::Not(HasSubstr("aceEditorScript")));
}

} // namespace
} // namespace Korvid
