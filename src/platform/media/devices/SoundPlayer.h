#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/media/ISoundPlayer.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTimer>

class QAudioOutput;
class QMediaPlayer;

namespace Korvid {

/// One sound played through Qt Multimedia on the default audio output. A playback ends when the player stops, reaches
/// the end or fails, and at the latest a second after the sound's length; a play during a playback starts the sound
/// again from its beginning and both wait for that end. Belongs to the thread that made it.
class SoundPlayer final : public ISoundPlayer {
public:
    /// How long after its length a playback is given up for lost.
    static constexpr std::chrono::milliseconds Slack{1000};

    /// Silent without a player.
    SoundPlayer(std::unique_ptr<QMediaPlayer> player, std::unique_ptr<QAudioOutput> output);
    SoundPlayer();
    ~SoundPlayer() override;

    Task<> PlaySoundAsync() override;
    void Dispose() override;

private:
    /// From `position` on, the sound's length and the slack.
    void RestartDeadline(qint64 position);
    /// Loads the sound afresh, so that the next play starts it from its beginning.
    void Reload();
    void Finish();

    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    /// The playback that callers wait for, while one runs.
    std::optional<TaskCompletionSource<>> playback_;
    /// While the sound is loaded again: the stop that this makes ends no playback.
    bool reloading_ = false;
    QTimer deadline_;
    const ThreadAffinity thread_;
};

/// Players of the sounds in the program's resources, or in files. Without an audio output every player is silent:
/// playing into none fails in the media backends. Belongs to the UI thread.
class SoundPlayerProvider final : public ISoundPlayerProvider {
public:
    std::shared_ptr<ISoundPlayer> GetSoundPlayer(QString resource) override;

private:
    /// The file that holds the sound: a resource is copied to a file once, because the FFmpeg backend of Qt 6.4 never
    /// frees what it allocates to read a stream.
    std::optional<QString> FileOf(const QString& resource);

    QTemporaryDir copies_;
    QHash<QString, QString> copied_;
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
