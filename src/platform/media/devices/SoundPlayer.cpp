#include "platform/media/devices/SoundPlayer.h"

#include "foundation/logging/Log.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QScopedValueRollback>

namespace Korvid {

SoundPlayer::SoundPlayer() = default;

SoundPlayer::SoundPlayer(std::unique_ptr<QMediaPlayer> player, std::unique_ptr<QAudioOutput> output)
    : output_(std::move(output)), player_(std::move(player)) {
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, [this] {
        Log::LogWarn("A sound did not end in time and was stopped.");
        player_->stop();
        Finish();
    });
    QObject::connect(player_.get(), &QMediaPlayer::playbackStateChanged, [this](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::StoppedState && !reloading_)
            Finish();
    });
    QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            Finish();
    });
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& message) {
        Log::LogInfo("A sound cannot be played: {}", message);
        Finish();
    });
    // The length is known once the sound is loaded, which may be after the play began.
    QObject::connect(player_.get(), &QMediaPlayer::durationChanged, [this] {
        if (playback_)
            RestartDeadline(player_->position());
    });
}

SoundPlayer::~SoundPlayer() {
    Dispose();
}

Task<> SoundPlayer::PlaySoundAsync() {
    thread_.Check();
    if (!player_ || player_->error() != QMediaPlayer::NoError || player_->mediaStatus() == QMediaPlayer::InvalidMedia)
        return {};
    if (!playback_)
        playback_.emplace();
    Reload();
    player_->play();
    // The playback may have ended already, as when the player refused to start.
    if (!playback_)
        return {};
    RestartDeadline(0);
    return playback_->GetTask();
}

void SoundPlayer::Reload() {
    // Qt's FFmpeg backend of 6.4 cannot take a sound back to its start once it has read it to the end: a seek then
    // stands still, silent, and a play soon after the end ends at once. A sound loaded again has a new decoder. The
    // unloading stops a playback that runs, which ends nothing here: that playback goes on with the new start.
    const QUrl source = player_->source();
    const QScopedValueRollback reloading(reloading_, true);
    player_->setSource({});
    player_->setSource(source);
}

void SoundPlayer::RestartDeadline(qint64 position) {
    const qint64 left = std::max<qint64>(player_->duration() - position, 0);
    deadline_.start(std::chrono::milliseconds(left) + Slack);
}

void SoundPlayer::Finish() {
    deadline_.stop();
    if (!playback_)
        return;
    const TaskCompletionSource<> ended = *playback_;
    playback_.reset();
    ended.TrySetCompleted();
}

void SoundPlayer::Dispose() {
    if (!player_)
        return;
    player_->disconnect();
    player_->stop();
    Finish();
    // Now rather than later: a player left to the event loop keeps the decoder's memory when the loop ends first.
    // Waiters resume through their executor, never inside one of the player's signals.
    player_.reset();
    output_.reset();
}

std::shared_ptr<ISoundPlayer> SoundPlayerProvider::GetSoundPlayer(QString resource) {
    thread_.Check();
    if (QMediaDevices::audioOutputs().isEmpty()) {
        Log::LogInfo("There is no audio output for the sound {}.", resource);
        return std::make_shared<SoundPlayer>();
    }
    const std::optional<QString> file = FileOf(resource);
    if (!file)
        return std::make_shared<SoundPlayer>();
    auto output = std::make_unique<QAudioOutput>(QMediaDevices::defaultAudioOutput());
    auto player = std::make_unique<QMediaPlayer>();
    player->setAudioOutput(output.get());
    player->setSource(QUrl::fromLocalFile(*file));
    return std::make_shared<SoundPlayer>(std::move(player), std::move(output));
}

std::optional<QString> SoundPlayerProvider::FileOf(const QString& resource) {
    if (!resource.startsWith(u':'))
        return QFileInfo::exists(resource) ? std::optional(resource) : std::nullopt;
    if (const auto known = copied_.constFind(resource); known != copied_.cend())
        return *known;
    const QString copy = copies_.filePath(QString::number(copied_.size()) + u'-' + QFileInfo(resource).fileName());
    if (!copies_.isValid() || !QFile::copy(resource, copy)) {
        Log::LogWarn("The sound {} cannot be read.", resource);
        return std::nullopt;
    }
    copied_.insert(resource, copy);
    return copy;
}

} // namespace Korvid
