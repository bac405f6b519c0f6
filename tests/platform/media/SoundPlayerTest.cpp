#include "platform/media/devices/SoundPlayer.h"

#include "support/core/Await.h"
#include "support/media/NullAudioSink.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTemporaryFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

constexpr auto Scanned = u":/sounds/scannerCodeScanned.mp3";
constexpr auto Exists = u":/sounds/scannerCodeExists.mp3";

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

TEST_F(SoundPlayerTest, APlayDuringThePlaybackStartsAgainAndBothEndTogetherAsDoesADisposal) {
    const std::shared_ptr<ISoundPlayer> player = provider_.GetSoundPlayer(QString::fromUtf16(Scanned));
    Task<> first = player->PlaySoundAsync();
    WaitFor(500ms);
    EXPECT_FALSE(first.IsCompleted());
    // Timed from the second start, so that a late wake-up of the wait above does not count.
    Task<> second;
    const auto played = TimeOf([&] {
        second = player->PlaySoundAsync();
        Await(first);
        EXPECT_TRUE(second.IsCompleted());
    });
    // The second playback started the sound over, and ended with it or at the latest with the deadline after its
    // start, which a busy machine may fire late.
    EXPECT_GE(played, 1300ms - 100ms);
    EXPECT_LE(played, 1300ms + SoundPlayer::Slack + 1000ms);

    // Again once the first playback is over, and disposed of halfway: the disposal ends it there and then.
    QElapsedTimer sinceStart;
    sinceStart.start();
    const Task<> playing = player->PlaySoundAsync();
    WaitFor(300ms);
    if (sinceStart.elapsed() < 1000)
        EXPECT_FALSE(playing.IsCompleted());
    player->Dispose();
    EXPECT_TRUE(playing.IsCompleted());
    // A disposed player plays nothing.
    EXPECT_TRUE(player->PlaySoundAsync().IsCompleted());
}

TEST_F(SoundPlayerTest, WhatIsNoSoundGivesASilentPlayerThatEndsAtOnce) {
    QTemporaryFile text;
    ASSERT_TRUE(text.open());
    text.write("not a sound at all");
    text.close();
    for (const QString& resource : {u":/sounds/missing.mp3"_s, text.fileName()}) {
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
