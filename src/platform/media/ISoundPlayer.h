#pragma once

#include "framework/tasks/Task.h"

#include <QString>

#include <memory>

namespace Korvid {

/// One short sound, loaded once. Belongs to the thread that made it.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    /// Ends when the sound has played out, or at once for a player that has nothing to play or is disposed.
    virtual Task<> PlaySoundAsync() = 0;
    /// Releases the sound; playing afterwards does nothing.
    virtual void Dispose() = 0;
};

/// Makes the players of embedded sounds.
class ISoundPlayerProvider {
public:
    virtual ~ISoundPlayerProvider() = default;

    /// Never null: a resource that cannot be played gives a silent player.
    virtual std::shared_ptr<ISoundPlayer> GetSoundPlayer(QString resource) = 0;
};

} // namespace Korvid
