#pragma once

#include <QStringList>

#include <chrono>

namespace Korvid {

/// How the user's service manager is to start the application for a background run.
struct BackgroundCommand {
    QString Program;
    QStringList Arguments;
    /// "NAME=value" each.
    QStringList Environment;

    /// This program with the switch of a background run, and the folders that it was told to use, so that the run
    /// serves the same data folder.
    static BackgroundCommand OfThisProgram();
};

/// The unit files of the background run: a timer that fires every quarter of an hour, counted from its start and then
/// from the last run, and the service that it starts, which runs the command once and is stopped after an hour.
struct BackgroundUnits {
    static constexpr auto TimerName = "tambrel-background.timer";
    static constexpr auto ServiceName = "tambrel-background.service";
    /// The longest run, after which the manager stops it as the system would.
    static constexpr std::chrono::minutes LongestRun{60};

    /// Throws ArgumentException for a word that a unit file cannot hold, such as one with a line break.
    static BackgroundUnits For(const BackgroundCommand& command, std::chrono::minutes interval);

    /// The user's unit folder: "systemd/user" in the configuration folder.
    static QString DefaultFolder();

    QByteArray Timer;
    QByteArray Service;
};

} // namespace Korvid
