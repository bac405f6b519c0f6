/*
 * Checks the way of a picture from its name to the screen. ImageConverter sorts a name into
 * embedded, file or web, AppImage draws and tints the result, and the view models pass a model's
 * source, visibility and style on to QML. The web tests run against a local stub server with a
 * cache folder of their own, so that nothing from an earlier run can answer for it. Bad input is
 * expected to end in an empty picture and a logged message, except in the converter, which throws.
 */
#include "framework/commands/Commands.h"
#include "framework/errors/Exception.h"
#include "platform/http/HttpClientProvider.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/images/ImageConverter.h"
#include "ui/theme/images/ImageExViewModel.h"
#include "ui/theme/images/ImageViewModel.h"
#include "ui/theme/images/WebImageCache.h"

#include <QAccessible>
#include <QPainter>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using enum ImageSource::Origin;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ImageConverter, TellsWhereAnImageComesFrom) {
    const QString assets = QCoreApplication::applicationDirPath() + "/Assets/";
    // A slash makes a path even of a name with the Korvid.svg. prefix, and the extension may be in
    // capitals. A file URL is decoded, %20 to a space, but a plain path keeps its # and ? as they
    // are. A web address stays whole, and a bare name goes to the assets folder, with .png added
    // if it has no extension.
    const std::pair<const char*, ImageSource> cases[] = {
        {"Korvid.svg.icons.Close.svg", {Embedded, ":/Korvid/images/Korvid.svg.icons.Close.svg"}},
        {"Korvid.svg.logos/a.PNG", {File, "Korvid.svg.logos/a.PNG"}},
        {"file:///data/my%20photo.jpg", {File, "/data/my photo.jpg"}},
        {"/data/pump #2?.jpeg", {File, "/data/pump #2?.jpeg"}},
        {"https://example.org/logo.svg?v=1.2", {Web, "https://example.org/logo.svg?v=1.2"}},
        {"logo", {File, assets + "logo.png"}},
        {"logo.png", {File, assets + "logo.png"}},
    };
    for (const auto& [name, source] : cases)
        EXPECT_EQ(ImageConverter::Convert(name), source) << name;

    // What follows the last dot has to be an image type, even after the prefix of the embedded
    // images.
    for (const char* name : {"Korvid.svg.icons.Close", "/data/data.db", "logo.icon"})
        EXPECT_THROWS(ImageConverter::Convert(name), NotSupportedException, "unknown file type");
    // Embedded and web SVGs are accepted above; a bare name, which means a file in the assets
    // folder, is not.
    EXPECT_THROWS(ImageConverter::Convert("logo.svg"), NotSupportedException,
                  "SVG is not supported as native resource");
}

TEST(AppImage, ShowsAPhotoUprightWhateverItsFileIsCalled) {
    TestWindow window;
    QImage stored(200, 100, QImage::Format_RGB32);
    stored.fill(Qt::white);
    // Black on the left half, white on the right, so that the direction of the turn can be told
    // afterwards.
    QPainter(&stored).fillRect(0, 0, 100, 100, Qt::black);
    // Holds characters with a meaning in URLs, a percent sign, a space and a #, which would break
    // the name if it were parsed as one.
    const QString path = window.DataPath() + "/100% ä #1.jpg";
    // A camera that was held upright notes that as EXIF orientation 6.
    ASSERT_TRUE(stored.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Goes in after the two-byte marker that starts a JPEG, ahead of the other segments.
    const QByteArray jpeg = file.readAll().insert(
        2, QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000"));
    // Reading left the position at the end. The new content is longer than the old, so writing
    // from the start leaves no old bytes behind.
    file.seek(0);
    file.write(jpeg);
    file.close();

    window.ShowQml(R"(Item { property alias source: image.source; AppImage { id: image; objectName: "image" } })",
                   {{"source", path}});

    // Orientation 6 means a quarter turn clockwise for display: 200 by 100 becomes 100 by 200, and
    // the black left half becomes the top.
    EXPECT_EQ(window.BoundsOf("image").size(), QSizeF(100, 200));
    EXPECT_EQ(window.ColorAt({80, 20}), QColor(Qt::black));
    EXPECT_EQ(window.ColorAt({20, 180}), QColor(Qt::white));
}

TEST(AppImage, KeepsItsOwnColoursUnlessTinted) {
    TestWindow window;
    window.ShowQml(R"(Row {
        AppImage { width: 50; height: 50; source: Icon.ThumbnailPlaceholder }
        AppImage { width: 50; height: 50; source: Icon.ThumbnailPlaceholder; color: Theme.Default }
        AppImage { width: 50; height: 50; source: Icon.ThumbnailPlaceholder; color: "red" }
    })");
    // Each point lies 5 pixels into one of the three images. Theme.Default counts as no tint, so
    // the second keeps the picture's colour like the first.
    EXPECT_THAT((QList{window.ColorAt({5, 5}), window.ColorAt({55, 5}), window.ColorAt({105, 5})}),
                ElementsAre(QColor("#E1E6EB"), QColor("#E1E6EB"), QColor(Qt::red)));
}

TEST(AppImage, DrawsACroppedPictureToCoverItInItsOwnProportionsInSteps) {
    TestWindow window;
    // The background is 1920 by 1200.
    const struct {
        QSizeF Item;
        // The width to cover is the larger of the item's width and 1.6 times its height. 1281 by
        // 801 needs 1281.6, just over 1280, so it takes 1536. 390 by 844 needs 1350.4 and takes
        // 1536 too. 200 by 100 needs 200, which is used as it is.
        QSize Drawn;
    } cases[] = {
        {{1280, 800}, {1280, 800}}, // the picture's own proportions
        {{1281, 801}, {1536, 960}}, // the next step
        {{1290, 960}, {1536, 960}}, // within it
        {{390, 844}, {1536, 960}},  // a phone held upright
        {{200, 100}, {200, 125}},   // below the first step
    };
    for (const auto& [item, drawn] : cases) {
        // The size is read from AppImage's first child, so the test relies on that child being the
        // one that draws.
        QQuickItem* const root = window.ShowQml(R"(Item {
            property size itemSize
            readonly property size drawn: Qt.size(picture.children[0].implicitWidth, picture.children[0].implicitHeight)
            AppImage {
                id: picture
                width: parent.itemSize.width
                height: parent.itemSize.height
                source: Icon.LoginBackground
                fillMode: Image.PreserveAspectCrop
            }
        })",
                                                {{"itemSize", item}});
        EXPECT_EQ(root->property("drawn").toSizeF().toSize(), drawn) << item.width() << " by " << item.height();
    }
}

TEST(AppImage, StaysEmptyForABadName) {
    TestWindow window;
    // The first has a good type but no file, the second a type that is not an image. Both leave
    // the window white and name the source in a warning.
    for (const char* source : {"/nowhere/photo.png", "notes.txt"}) {
        window.ShowQml("AppImage {}", {{"source", source}});
        EXPECT_EQ(window.ColorAt({400, 300}), QColor(Qt::white));
        EXPECT_THAT(window.TakeWarnings().join(u'\n').toStdString(), HasSubstr(source));
    }
}

TEST(ImageButton, RunsItsCommandOnlyWhileItCan) {
    Observable<bool> allowed;
    int runs = 0;
    // QML gets a bare pointer to this command, and its lambdas refer to the two locals above. All
    // three are declared before the window, so they outlive it.
    const std::shared_ptr<ICommand> command = MakeCommand([&] { ++runs; }, [&] { return allowed.Get(); });
    TestWindow window;
    window.ShowQml(R"(MouseArea {
        property alias command: button.command
        property int taps
        objectName: "card"
        width: 200; height: 40
        onClicked: ++taps
        Row {
            ImageButtonKorvid {
                id: button; objectName: "button"; description: "Add"
                source: Icon.Plus; imageSize: 24; padding: 4; verticalPadding: 2
            }
            ImagePreview { width: 80; height: 40 }
        }
    })",
                   {{"command", QVariant::fromValue(command.get())}});
    // 24 + 2 * 4 wide and 24 + 2 * 2 high: verticalPadding overrides padding for the height.
    EXPECT_EQ(window.BoundsOf("button").size(), QSizeF(32, 28));
    // A screen reader hears the description, not the automation id.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Find("button"))->text(QAccessible::Name), "Add");
    // A preview without a source shows the placeholder picture.
    EXPECT_EQ(window.Property("ImagePreviewName", "source"), "Korvid.svg.Thumbnail_placeholder.png");

    // The button takes the press even while its command cannot run; otherwise a tap on it would
    // set off the card underneath.
    EXPECT_EQ(window.PressTaker("button"), window.Find("button")) << "nothing under it gets the tap";
    EXPECT_EQ(window.Property("button", "opacity"), 0.5);
    EXPECT_EQ(window.TabOrder(), QStringList()) << "the keyboard passes it by";
    // The button has to follow the command by itself, as the QML is not loaded again.
    allowed.Set(true);
    window.Click("button");
    EXPECT_EQ(window.Property("button", "opacity"), 1.0);
    EXPECT_EQ(window.TabOrder(), QStringList{u"button"_s});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(window.Property("card", "taps"), 0);
}

TEST(ImageExViewModel, AViewFollowsTheModelAndHidesWithoutASource) {
    const auto model = Make<ImageExModel>("Korvid.svg.icons.Circle_Big_Filled.svg");
    model->SetColorStyle(ColorStyle::Danger);
    const auto viewModel = Make<ImageExViewModel>(model);
    TestWindow window;
    window.ShowQml(R"(AppImage {
        required property ImageExViewModel viewModel
        objectName: "image"
        source: viewModel.Source
        visible: viewModel.IsVisible && viewModel.ColorStyle === ColorStyle.Danger
        color: Theme.Shade(viewModel.ColorStyle, ColorIntensity.Intensity400)
    })",
                   {{"viewModel", QVariant::fromValue(viewModel.get())}});
    // A source alone is not enough: a new model starts out invisible.
    EXPECT_FALSE(window.IsShown("image"));

    model->SetIsVisible(true);
    EXPECT_EQ(window.ColorAt({400, 300}), QColor("#E24242"));
    // IsVisible is still set on the model, so it is the empty source that hides the image.
    model->SetSource({});
    EXPECT_FALSE(window.IsShown("image"));
}

// The id names the view for automation, so it is the one the model had when it came; a model without one keeps it.
// Taking the model away hides the image and leaves the rest as the last model had it.
TEST(ImageExViewModel, KeepsTheIdTheModelCameWithAndTheLastModelsLookWithoutAModel) {
    const auto first = Make<ImageExModel>(u"Korvid.svg.icons.Circle_Big_Filled.svg"_s, u"mark"_s);
    first->SetColorStyle(ColorStyle::Danger);
    first->SetIsVisible(true);
    first->SetIsEnabled(false);
    const auto viewModel = Make<ImageExViewModel>(first);
    // Changed after the view model took the model, so the view keeps mark.
    first->SetAutomationId(u"renamed"_s);
    EXPECT_EQ(viewModel->AutomationId(), "mark");

    viewModel->SetModel(Make<ImageExModel>(u"Korvid.svg.icons.Arrow_Left.svg"_s));
    EXPECT_EQ(viewModel->AutomationId(), "mark");
    // The style, unlike the id, is replaced, here by the new model's default.
    EXPECT_EQ(viewModel->ColorStyle(), ColorStyle::Primary);

    // Setting the first model again counts as a new arrival, so its present id, renamed, is taken
    // this time.
    viewModel->SetModel(first);
    viewModel->SetModel(nullptr);
    EXPECT_EQ(viewModel->AutomationId(), "renamed");
    EXPECT_EQ(viewModel->Source(), "");
    EXPECT_FALSE(viewModel->IsVisible());
    EXPECT_EQ(viewModel->ColorStyle(), ColorStyle::Danger);
    EXPECT_FALSE(viewModel->IsEnabled());

    // Without a model the starting values differ: visible at once, and Accent1 instead of a
    // model's Primary.
    const auto fixed = Make<ImageExViewModel>(u"Korvid.svg.icons.Arrow_Left.svg"_s);
    EXPECT_EQ(fixed->ColorStyle(), ColorStyle::Accent1);
    EXPECT_TRUE(fixed->IsEnabled());
    EXPECT_TRUE(fixed->IsVisible());
}

// A plain image follows only the model it has now, and keeps what it showed once the model is taken away.
TEST(ImageViewModel, FollowsItsPresentModelAndKeepsTheLastImageWithoutOne) {
    const auto first = Make<Forms::ImageModel>();
    first->SetSource(u"first.png"_s);
    const auto viewModel = Make<Forms::ImageViewModel>(first);
    EXPECT_EQ(viewModel->Source(), "first.png");
    EXPECT_FALSE(viewModel->IsVisible());
    first->SetIsVisible(true);
    EXPECT_TRUE(viewModel->IsVisible());

    const auto second = Make<Forms::ImageModel>();
    second->SetSource(u"second.png"_s);
    viewModel->PrepareModel(second);
    // The view model has to let go of the old model, or this would overwrite second.png.
    first->SetSource(u"stale.png"_s);
    EXPECT_EQ(viewModel->Source(), "second.png");
    // Visibility comes from the new model too, although the first one was visible.
    EXPECT_FALSE(viewModel->IsVisible());

    viewModel->PrepareModel(nullptr);
    second->SetSource(u"gone.png"_s);
    // Unlike ImageExViewModel, which empties its source here.
    EXPECT_EQ(viewModel->Source(), "second.png");
    EXPECT_EQ(viewModel->Model(), nullptr);
}

TEST(AppImage, AWebImageIsTintedAndShowsAgainWithoutTheServer) {
    const QTemporaryDir cache;
    // Sends the cache to a fresh folder and has to come before the first load. The folder is
    // declared first, so it is removed after the window and the server are gone.
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const ScopedService http(Service::HttpClientProvider, std::make_shared<HttpClientProvider>());
    auto server = std::make_unique<StubHttpServer>();
    // Fully encoded, so that %2F in the query stays as it is; the request target is compared with
    // it below.
    const QString source = server->Url("/logo.svg?v=a%2Fb").toString(QUrl::FullyEncoded);
    TestWindow window;

    // A success status with a body that is not an image, as a sign-in page of a network might
    // give. It must not be kept, or the next load from the same address would fail as well.
    server->On("/logo.svg", StubHttpServer::Answer(200, "Please accept our terms"));
    window.ShowQml("AppImage { color: 'green' }", {{"source", source}});
    EXPECT_EQ(window.ColorAt({400, 300}), QColor(Qt::white));
    // The message ends right after logo.svg, so the query is left out of it.
    EXPECT_THAT(window.TakeWarnings().join(u'\n').toStdString(), testing::EndsWith("logo.svg' could not be loaded."));

    server->On("/logo.svg",
               StubHttpServer::Answer(200, R"(<svg viewBox="0 0 2 2"><circle cx="1" cy="1" r="1"/></svg>)"));
    window.ShowQml("AppImage { color: 'red' }", {{"source", source}});
    EXPECT_EQ(window.ColorAt({400, 300}), QColor(Qt::red));
    EXPECT_EQ(server->Requests.last().Target, "/logo.svg?v=a%2Fb");

    // With the server gone, the picture can come only from what was kept. It turns blue now, so
    // the kept copy does not carry the red tint.
    server.reset();
    window.ShowQml("AppImage { color: 'blue' }", {{"source", source}});
    EXPECT_EQ(window.ColorAt({400, 300}), QColor(Qt::blue));
}

TEST(WebImageCache, RefusesAnImageAboveItsLimitBeforeHoldingIt) {
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const ScopedService http(Service::HttpClientProvider, std::make_shared<HttpClientProvider>());
    StubHttpServer server;
    // The body never comes: only its declared length is judged.
    server.On("/huge.png", [](const auto&, QTcpSocket& connection) {
        // Declares 2^32 bytes, a length that would wrap to 0 in 32 bits, but sends 100. A loader
        // that waited for the rest would not finish.
        connection.write("HTTP/1.1 200 OK\r\nContent-Length: 4294967296\r\n\r\n" + QByteArray(100, 'x'));
    });
    const LogCapture log(LogLevel::Info);

    // A refusal gives an empty array, not an exception, and the reason goes to the log at Info,
    // hence the level of the capture.
    EXPECT_EQ(Await(WebImageCache::LoadAsync(server.Url(u"/huge.png"_s))), QByteArray());
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"is 4294967296 bytes, more than the 33554432 bytes allowed"_s))
        << log.Text().toStdString();
}

} // namespace
} // namespace Korvid
