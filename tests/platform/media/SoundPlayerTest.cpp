#include "platform/media/devices/SoundPlayer.h"

#include "support/core/Await.h"
#include "support/logging/LogCapture.h"
#include "support/media/NullAudioSink.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

constexpr auto Scanned = u":/Korvid.Sounds.scannerCodeScanned.mp3";
constexpr auto Exists = u":/Korvid.Sounds.scannerCodeExists.mp3";

/// Lets the event loop and the sound run for a while.
void WaitFor(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

std::chrono::milliseconds TimeOf(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return std::chrono::milliseconds(timer.elapsed());
}

class SoundPlayerTest : public testing::Test {
protected:
    SoundPlayerTest() {
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }

    NullAudioSink sink_;
    SoundPlayerProvider provider_;
    QTemporaryDir copies_;
};

TEST_F(SoundPlayerTest, PlaysEachSoundIntoTheOutputAndEndsWhenItHasPlayedOut) {
    ASSERT_TRUE(sink_.IsRunning());
    ASSERT_FALSE(QMediaDevices::audioOutputs().isEmpty());
    const struct {
        const char16_t* Resource;
        std::chrono::milliseconds Length;
    } sounds[] = {{Scanned, 1300ms}, {Exists, 200ms}};
    for (const auto& sound : sounds) {
        const std::shared_ptr<ISoundPlayer> player = provider_.GetSoundPlayer(QString::fromUtf16(sound.Resource));
        sink_.StartRecording();
        const auto played = TimeOf([&] { Await(player->PlaySoundAsync()); });
        // Not when it starts, and long before the deadline of a lost playback.
        EXPECT_GE(played, sound.Length - 100ms) << sound.Length.count();
        EXPECT_LE(played, sound.Length + 700ms) << sound.Length.count();
        WaitFor(200ms);
        const auto heard = sink_.LoudTime();
        EXPECT_GE(heard, sound.Length * 6 / 10) << sound.Length.count();
        EXPECT_LE(heard, sound.Length + 100ms) << sound.Length.count();
        player->Dispose();
    }
}

TEST_F(SoundPlayerTest, APlayDuringThePlaybackOrJustAfterItPlaysTheSoundFromItsStartToItsEnd) {
    LogCapture log(LogLevel::Warn);
    const QString file = copies_.filePath(u"scanned.mp3"_s);
    ASSERT_TRUE(QFile::copy(QString::fromUtf16(Scanned), file));
    auto output = std::make_unique<QAudioOutput>(QMediaDevices::defaultAudioOutput());
    auto media = std::make_unique<QMediaPlayer>();
    media->setAudioOutput(output.get());
    media->setSource(QUrl::fromLocalFile(file));
    const QMediaPlayer& backend = *media;
    SoundPlayer player(std::move(media), std::move(output));
    // What the sink hears of a whole play; the loud part of the sound is about 860 ms of its 1,332.
    constexpr auto Whole = 600ms;

    sink_.StartRecording();
    Task<> first = player.PlaySoundAsync();
    // Late in the sound, where the backend has read it to its end.
    WaitUntil([&] { return backend.position() >= 1000; });
    sink_.LoudTime(); // drops what was heard so far
    const Task<> second = player.PlaySoundAsync();
    EXPECT_FALSE(first.IsCompleted());
    Await(first);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_GE(sink_.LoudTime(), Whole);

    // Again as soon as that playback has ended.
    Await(player.PlaySoundAsync());
    EXPECT_GE(sink_.LoudTime(), Whole);
    EXPECT_EQ(log.Text(), u""_s);

    // Disposed of halfway, the playback ends there and then.
    const Task<> playing = player.PlaySoundAsync();
    WaitUntil([&] { return backend.position() >= 300; });
    EXPECT_FALSE(playing.IsCompleted());
    player.Dispose();
    EXPECT_TRUE(playing.IsCompleted());
    // A disposed player plays nothing.
    EXPECT_TRUE(player.PlaySoundAsync().IsCompleted());
}

TEST_F(SoundPlayerTest, WhatIsNoSoundGivesASilentPlayerThatEndsAtOnce) {
    QTemporaryFile text;
    ASSERT_TRUE(text.open());
    text.write("not a sound at all");
    text.close();
    for (const QString& resource : {u":/Korvid.Sounds.missing.mp3"_s, text.fileName()}) {
        const std::shared_ptr<ISoundPlayer> player = provider_.GetSoundPlayer(resource);
        ASSERT_TRUE(player);
        // A file that turns out not to be a sound fails as it loads; the play then ends with that failure.
        EXPECT_LT(TimeOf([&] { Await(player->PlaySoundAsync()); }), 500ms) << resource.toStdString();
        player->Dispose();
        player->Dispose();
    }
}

TEST(SoundPlayerWithoutOutputTest, PlaysNothingWhereThereIsNoAudioOutput) {
    if (NullAudioSink::HasStarted())
        GTEST_SKIP() << "Qt Multimedia of this process already plays into the tests' sink, and never lets it go";
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(u"none"_s)).toUtf8());
    ASSERT_TRUE(QMediaDevices::audioOutputs().isEmpty());
    const auto player = SoundPlayerProvider().GetSoundPlayer(QString::fromUtf16(Scanned));
    EXPECT_LT(TimeOf([&] { Await(player->PlaySoundAsync()); }), 50ms);
}

} // namespace
} // namespace Korvid
