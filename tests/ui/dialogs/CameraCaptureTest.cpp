/*
 * Runs the photo page in a test window against fake cameras and checks what the caller's task
 * gives and which files remain in the photos folder. The fakes stand in for cameras that work,
 * never answer, fail once, save slowly or are absent, and a provider built on one of them opens
 * the page. A test opens the page, waits until the shutter is active, clicks and then awaits the
 * task, which gives a media file, or null when the page is closed first. Waiting for the old page
 * to go before opening the next matters, because items are found by name. Photos taken by several
 * providers in one test land in the same folder.
 */
#include "foundation/media/IMediaFile.h"
#include "foundation/services/Service.h"
#include "platform/files/FileStream.h"
#include "platform/files/FileSystem.h"
#include "platform/images/ImageService.h"
#include "platform/media/devices/StillCamera.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/ui/TestWindow.h"
#include "support/ui/WindowForm.h"
#include "ui/dialogs/camera/CameraCapturePage.h"
#include "ui/dialogs/camera/MediaProvider.h"
#include "ui/theme/overlays/NavigationHelper.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// A camera that starts, and then never answers.
class StuckCamera final : public IPhotoCamera {
public:
    // Sets the camera's flag for exactly as long as the session lives, so a test can see that the
    // page has let go of it. The flag is held by reference, so the camera must outlive its
    // sessions.
    struct Session final : IPhotoSession {
        explicit Session(bool& running) : Running(running) { Running = true; }
        ~Session() override { Running = false; }
        Task<> ReadyAsync() override { return Ready.GetTask(); }
        Task<QString> CaptureAsync(QString) override { return Saved.GetTask(); }

        bool& Running;
        TaskCompletionSource<> Ready;
        // Nothing sets this result, so a capture stays pending until the page gives up or closes.
        TaskCompletionSource<QString> Saved;
    };

    explicit StuckCamera(bool readyAtFirst = false) : readyAtFirst_(readyAtFirst) {}

    std::unique_ptr<IPhotoSession> Start(QVideoSink*, QSize) override {
        auto session = std::make_unique<Session>(Running);
        // Completing the task before the page gets the session takes it straight past the wait for
        // readiness, so that only the capture hangs.
        if (readyAtFirst_)
            session->Ready.SetResult({});
        return session;
    }

    // Kept on the camera and not on the session, since it is read after the session is gone.
    bool Running = false;

private:
    const bool readyAtFirst_;
};

/// A camera whose first shot fails, as a full card or a busy sensor would make it.
class FirstShotFails final : public IPhotoCamera {
public:
    explicit FirstShotFails(std::shared_ptr<IPhotoCamera> camera) : camera_(std::move(camera)) {}

    std::unique_ptr<IPhotoSession> Start(QVideoSink* sink, QSize resolution) override {
        struct Session final : IPhotoSession {
            std::unique_ptr<IPhotoSession> Inner;
            bool Failed = false;
            Task<> ReadyAsync() override { return Inner->ReadyAsync(); }
            Task<QString> CaptureAsync(QString path) override {
                // `std::exchange` gives the old value: false on the first call, which falls
                // through to the error, and true from then on, which passes the shot to the real
                // session. The flag belongs to the session, so a newly started session would fail
                // its first shot again.
                if (std::exchange(Failed, true))
                    return Inner->CaptureAsync(std::move(path));
                return Task<QString>::FromException(std::make_exception_ptr(IOException(u"The card is full"_s)));
            }
        };
        auto session = std::make_unique<Session>();
        session->Inner = camera_->Start(sink, resolution);
        return session;
    }

private:
    const std::shared_ptr<IPhotoCamera> camera_;
};

/// A camera whose shots last until `Finish`: it writes the file as a shot begins, as a camera that saves first and
/// reports later, or as it ends, as one that is slow to save.
class SlowShots final : public IPhotoCamera {
public:
    SlowShots(QString picture, bool writesAtOnce) : picture_(std::move(picture)), writesAtOnce_(writesAtOnce) {}

    std::unique_ptr<IPhotoSession> Start(QVideoSink*, QSize) override {
        struct Session final : IPhotoSession {
            SlowShots* Camera;
            Task<> ReadyAsync() override { return {}; }
            Task<QString> CaptureAsync(QString path) override {
                // The task is kept on the camera as well as returned, so a test can still await
                // the shot once the page and its session have gone.
                Camera->Shot = ShootAsync(Camera->picture_, std::move(path), Camera->writesAtOnce_, Camera->Finish);
                return *Camera->Shot;
            }
        };
        auto session = std::make_unique<Session>();
        session->Camera = this;
        return session;
    }

    // Outlives the session, as a camera's own saving does.
    static Task<QString> ShootAsync(QString picture, QString path, bool writesAtOnce, TaskCompletionSource<> finish) {
        // Comes before the wait, so the file is already there while the shot is still pending.
        if (writesAtOnce)
            FileSystem::CopyFile(picture, path, false);
        co_await finish.GetTask();
        if (!writesAtOnce)
            FileSystem::CopyFile(picture, path, false);
        co_return path;
    }

    TaskCompletionSource<> Finish;
    std::optional<Task<QString>> Shot;

private:
    const QString picture_;
    const bool writesAtOnce_;
};

// Reports a missing camera by giving no session at all, in contrast to one that starts and then
// hangs.
class NoCamera final : public IPhotoCamera {
public:
    std::unique_ptr<IPhotoSession> Start(QVideoSink*, QSize) override { return nullptr; }
};

/// Each start goes to the next camera of the list, the last one staying.
class Cameras final : public IPhotoCamera {
public:
    explicit Cameras(std::vector<std::shared_ptr<IPhotoCamera>> cameras) : cameras_(std::move(cameras)) {}

    std::unique_ptr<IPhotoSession> Start(QVideoSink* sink, QSize resolution) override {
        // With three cameras the starts use the indexes 0, 1, 2, 2 and so on. The list must not be
        // empty, as `size() - 1` would wrap around and index 0 would not exist.
        const auto camera = cameras_[std::min(started_++, cameras_.size() - 1)];
        return camera->Start(sink, resolution);
    }

private:
    const std::vector<std::shared_ptr<IPhotoCamera>> cameras_;
    std::size_t started_ = 0;
};

class CameraCaptureTest : public testing::TestWithParam<WindowForm> {
protected:
    CameraCaptureTest() : window_(GetParam().Window) {
        window_.ShowQml(R"(Rectangle { color: Theme.General_IntensityWhite
                                       AppLabel { objectName: "underneath"; x: 16; y: 16
                                                  text: "The page underneath" } })");
        // A picture that the page's black cannot be mistaken for.
        QImage scene(1280, 720, QImage::Format_RGB32);
        scene.fill(QColor(230, 120, 30));
        scene.save(folder_.filePath(u"scene.jpg"_s), "JPEG", 95);
        // Read back from the file, because JPEG is lossy: the tests compare a taken photo with
        // these encoded bytes, not with the pixels filled in above.
        picture_ = ReadFileBytes(folder_.filePath(u"scene.jpg"_s));
    }

    MediaProvider Provider(std::shared_ptr<IPhotoCamera> camera) const {
        return MediaProvider(std::move(camera), std::make_shared<ImageService>(), folder_.filePath(u"photos"_s));
    }

    std::shared_ptr<StillCamera> Still() const {
        return std::make_shared<StillCamera>(folder_.filePath(u"scene.jpg"_s));
    }

    /// Opens the page and waits until it has slid in.
    Task<std::shared_ptr<IMediaFile>> OpenAsync(MediaProvider& provider) {
        // A page that is still sliding out has a shutter too, and the waits below could take it
        // for the new one.
        window_.WaitUntilGone("CameraCapture");
        auto photo = provider.TakePhotoAsync(1024, 50);
        WaitUntil([&] { return window_.IsShown("shutter"); });
        WaitUntil([&] { return window_.BoundsOf("CameraCapture").top() == 0; });
        window_.Settle();
        return photo;
    }

    bool CanTake() { return window_.Property("shutter", "isActive").toBool(); }

    // A folder that does not exist yet gives an empty list. The names come sorted, so two lists
    // can be compared directly.
    QStringList Photos() const { return QDir(folder_.filePath(u"photos"_s)).entryList(QDir::Files); }

    // Declared before the window, so it is destroyed after it and the files stay in place while
    // the window is torn down.
    QTemporaryDir folder_;
    TestWindow window_;
    QByteArray picture_;
};

TEST_P(CameraCaptureTest, TheShutterTakesThePictureThatThePageShowsAndCloseOrBackTakeNone) {
    auto provider = Provider(Still());

    auto photo = OpenAsync(provider);
    WaitUntil([&] { return CanTake(); });
    // The camera's picture fills the page, also on the software renderer.
    const QColor shown = window_.ColorAt(window_.BoundsOf("cameraView").center());
    // The tolerance of 8 leaves room for what JPEG encoding and drawing change in the colour.
    EXPECT_NEAR(shown.red(), 230, 8);
    EXPECT_NEAR(shown.green(), 120, 8);
    EXPECT_FALSE(window_.IsShown("cameraMessage"));
    window_.SaveInBothThemes("dialogs/camera-" + GetParam().Name);
    window_.Click("shutter");
    const std::shared_ptr<IMediaFile> taken = Await(photo);
    ASSERT_TRUE(taken);
    // Equal byte for byte, so the picture was not encoded again on its way to the caller.
    EXPECT_EQ(Await(taken->GetDataAsArrayAsync()), picture_);
    window_.WaitUntilGone("CameraCapture");
    EXPECT_TRUE(window_.IsShown("underneath"));

    auto closed = OpenAsync(provider);
    WaitUntil([&] { return CanTake(); });
    window_.Click("close");
    EXPECT_EQ(Await(closed), nullptr);
    auto backed = OpenAsync(provider);
    EXPECT_TRUE(Service::NavigationHelper->HandleBackButtonPress());
    EXPECT_EQ(Await(backed), nullptr);
    window_.WaitUntilGone("CameraCapture");
    // The one file is from the shot above; the two pages left without a shot added none.
    EXPECT_EQ(Photos().size(), 1) << Photos().join(u' ').toStdString();
}

TEST_P(CameraCaptureTest, BackDuringAShotLeavesNoFileAndKeepsThePhotosTaken) {
    auto kept = Provider(Still());
    auto first = OpenAsync(kept);
    WaitUntil([&] { return CanTake(); });
    window_.Click("shutter");
    ASSERT_TRUE(Await(first));
    const QStringList taken = Photos();
    ASSERT_EQ(taken.size(), 1);

    for (const bool writesAtOnce : {true, false}) {
        SCOPED_TRACE(writesAtOnce ? "written before Back" : "written after Back");
        const auto camera = std::make_shared<SlowShots>(folder_.filePath(u"scene.jpg"_s), writesAtOnce);
        auto provider = Provider(camera);
        auto photo = OpenAsync(provider);
        WaitUntil([&] { return CanTake(); });
        window_.Click("shutter");
        // One photo was there before. A camera that writes at once makes it 2 while the shot is
        // pending; one that writes at the end leaves it at 1.
        EXPECT_EQ(Photos().size(), writesAtOnce ? 2 : 1);
        EXPECT_TRUE(Service::NavigationHelper->HandleBackButtonPress());
        EXPECT_EQ(Await(photo), nullptr);
        window_.WaitUntilGone("CameraCapture");
        // Released only after the page has gone, so in the second round the file is written when
        // no page is left to show it.
        camera->Finish.SetResult({});
        ASSERT_TRUE(camera->Shot);
        Await(*camera->Shot);
        // The shot's file can be removed only after the shot has ended, so pending work gets its
        // turn before the folder is compared.
        window_.Settle();
        EXPECT_EQ(Photos(), taken);
    }
}

TEST_P(CameraCaptureTest, WithoutACameraThePageSaysSoAndTheShutterTakesNothing) {
    auto provider = Provider(std::make_shared<NoCamera>());

    auto photo = OpenAsync(provider);
    EXPECT_EQ(window_.TextOf("cameraMessage"), u"There is no camera on this device to take a photo with."_s);
    EXPECT_FALSE(window_.Property("cameraMessage", "truncated").toBool()) << "a phone's width wraps it";
    EXPECT_FALSE(CanTake());
    window_.SaveInBothThemes("dialogs/camera-none-" + GetParam().Name);
    // The inactive shutter must still take the press itself, or the tap would reach what lies
    // below it.
    EXPECT_EQ(window_.PressTaker("shutter"), window_.Find("shutter")) << "nothing under it gets the tap";
    EXPECT_FALSE(photo.IsCompleted());
    window_.Click("close");
    EXPECT_EQ(Await(photo), nullptr);
}

TEST_P(CameraCaptureTest, ACameraThatDoesNotAnswerIsGivenUpAndTheNextPhotoIsTaken) {
    // Set up before the page opens, so that its timeouts pass only when the test advances them.
    ManualTimers timers;
    const auto neverReady = std::make_shared<StuckCamera>();
    const auto neverSaves = std::make_shared<StuckCamera>(true);
    // Each opened page starts the next camera, so the order of this list is the order of the three
    // parts below.
    auto provider = Provider(
        std::make_shared<Cameras>(std::vector<std::shared_ptr<IPhotoCamera>>{neverReady, neverSaves, Still()}));

    // It does not start.
    auto first = OpenAsync(provider);
    EXPECT_TRUE(neverReady->Running);
    // Stops one millisecond short to show that the page does not give up early; the next
    // millisecond reaches the limit exactly.
    timers.Advance(CameraCapturePage::ReadyTimeout - 1ms);
    EXPECT_FALSE(window_.IsShown("cameraMessage"));
    timers.Advance(1ms);
    window_.Settle();
    EXPECT_EQ(window_.TextOf("cameraMessage"), u"The camera does not respond. Close this page and try again."_s);
    EXPECT_FALSE(neverReady->Running) << "the camera is stopped";
    EXPECT_FALSE(CanTake());
    window_.Click("close");
    EXPECT_EQ(Await(first), nullptr);

    // It starts, and then saves nothing.
    auto second = OpenAsync(provider);
    WaitUntil([&] { return CanTake(); });
    window_.Click("shutter");
    EXPECT_FALSE(CanTake()) << "one shot at a time";
    timers.Advance(CameraCapturePage::CaptureTimeout);
    window_.Settle();
    EXPECT_TRUE(window_.IsShown("cameraMessage"));
    EXPECT_FALSE(neverSaves->Running);
    window_.Click("close");
    EXPECT_EQ(Await(second), nullptr);

    auto third = OpenAsync(provider);
    WaitUntil([&] { return CanTake(); });
    window_.Click("shutter");
    const auto taken = Await(third);
    ASSERT_TRUE(taken);
    EXPECT_EQ(Await(taken->GetDataAsArrayAsync()), picture_);
}

TEST_P(CameraCaptureTest, AClosedPageIsKeptByNoWaitForACameraThatDoesNotAnswer) {
    // Never advanced, so no timeout can end the page's waits: closing alone has to release it.
    const ManualTimers timers;
    // One camera for each round of the loop: the first never becomes ready, the second does but
    // never saves.
    auto provider = Provider(std::make_shared<Cameras>(std::vector<std::shared_ptr<IPhotoCamera>>{
        std::make_shared<StuckCamera>(), std::make_shared<StuckCamera>(true)}));
    for (const bool shooting : {false, true}) {
        SCOPED_TRACE(shooting ? "during a shot" : "before the camera is ready");
        auto photo = OpenAsync(provider);
        if (shooting) {
            WaitUntil([&] { return CanTake(); });
            window_.Click("shutter");
        }
        // A weak pointer, as a shared one held here would itself keep the page alive and the last
        // wait could not end.
        const std::weak_ptr<ObservableObject> page = Service::NavigationHelper->CurrentPage();
        ASSERT_FALSE(page.expired());
        window_.Click("close");
        EXPECT_EQ(Await(photo), nullptr);
        window_.WaitUntilGone("CameraCapture");
        WaitUntil([&] { return page.expired(); });
    }
}

TEST_P(CameraCaptureTest, AShotThatFailsSaysSoAndTheNextShotIsTaken) {
    auto provider = Provider(std::make_shared<FirstShotFails>(Still()));

    auto photo = OpenAsync(provider);
    WaitUntil([&] { return CanTake(); });
    window_.Click("shutter");
    WaitUntil([&] { return window_.IsShown("cameraMessage"); });
    EXPECT_EQ(window_.TextOf("cameraMessage"), u"The photo could not be taken. Please try again."_s);
    // A failed shot leaves the caller's task pending, so the same page can try again.
    EXPECT_FALSE(photo.IsCompleted());
    WaitUntil([&] { return CanTake(); });
    // Succeeds only if the page has kept its session, because a fresh one would fail its first
    // shot too.
    window_.Click("shutter");
    const auto taken = Await(photo);
    ASSERT_TRUE(taken);
    EXPECT_EQ(Await(taken->GetDataAsArrayAsync()), picture_);
}

// Runs each test in a wide window and in a narrow one with the phone idiom; the form's name also
// goes into the names of the saved screenshots, which keeps the two apart.
INSTANTIATE_TEST_SUITE_P(Forms, CameraCaptureTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 640}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
