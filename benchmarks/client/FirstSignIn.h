#pragma once

#include <QByteArrayView>

class QProcess;

namespace Korvid {

class ClientHome;
class ClientLog;
class UiStallProbe;
class VirtualScreen;

/// What a technician's first sign-in took. The initial synchronization that it starts is a full one, of every record.
struct FirstSynchronization {
    double Seconds = 0;
    /// The longest that the UI thread kept a ping of the probe waiting during the synchronization.
    double LongestStallMilliseconds = 0;
    /// The client's resident set at its largest, from its start to the end of the synchronization.
    double PeakResidentMegabytes = 0;
};

/// The client as a benchmark drives it: its program, its home, the screen it shows on, its log, and the probe that
/// its remote control answers.
struct DrivenClient {
    QProcess& Process;
    const ClientHome& Home;
    const VirtualScreen& Screen;
    ClientLog& Log;
    UiStallProbe& Probe;
};

/// Starts the client with the remote control, signs in through the backend's login page like a user, and waits for
/// the day's page after the synchronization.
FirstSynchronization SignInFirstTime(const DrivenClient& client);

/// Clicks until the log says that the click was taken: a tap during a transition, or on a page that is still
/// loading, is lost.
void ClickUntil(const DrivenClient& client, int x, int y, QByteArrayView taken);

/// Whether the column right of the text of the day's cards shows a card: the first page with data. The bare
/// window fills it with the same white, so both starts end at the same sight.
bool ShowsCard(const VirtualScreen& screen);

} // namespace Korvid
