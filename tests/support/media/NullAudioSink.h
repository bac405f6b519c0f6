#pragma once

#include "support/core/Await.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/prctl.h>

#include <chrono>
#include <csignal>

namespace Korvid {

/// A PulseAudio server whose only output is a null sink, and a recording of what reaches it. Make it before anything
/// asks Qt Multimedia for its devices: the process then plays into it. Qt connects to the sound server once for the
/// whole process and never again, so there is one server, which outlives every test of the process: a test that
/// ended its own would leave the next one playing into a closed connection, where Qt's FFmpeg backend crashes.
class NullAudioSink {
public:
    static constexpr int RecordingRate = 8000;

    NullAudioSink() : server_(Server()) { recorder_.setProcessEnvironment(server_.processEnvironment()); }
    ~NullAudioSink() {
        recorder_.terminate();
        recorder_.waitForFinished(3000);
    }

    bool IsRunning() const { return server_.state() == QProcess::Running; }
    /// Whether a sink of this process has made Qt Multimedia play into the null sink.
    static bool HasStarted() { return started_; }

    /// Records the sink's monitor from now on, once the recording runs.
    void StartRecording() {
        recorder_.start(u"pacat"_s, {u"--record"_s, u"-d"_s, u"tests.monitor"_s, u"--format=s16le"_s, u"--channels=1"_s,
                                     u"--rate=%1"_s.arg(RecordingRate), u"--latency-msec=20"_s});
        WaitUntil([&] { return recorder_.bytesAvailable() > 0 || recorder_.state() == QProcess::NotRunning; });
        recorder_.readAll();
    }

    /// How long the recording was louder than a whisper: from the first loud sample to the last, or zero.
    std::chrono::milliseconds LoudTime() {
        const QByteArray samples = recorder_.readAll();
        const auto* data = reinterpret_cast<const qint16*>(samples.constData());
        const qsizetype count = samples.size() / 2;
        qsizetype first = -1;
        qsizetype last = -1;
        for (qsizetype i = 0; i < count; ++i) {
            if (std::abs(int(qFromLittleEndian(data[i]))) > 1000) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        return std::chrono::milliseconds(first < 0 ? 0 : (last - first) * 1000 / RecordingRate);
    }

private:
    /// The server of the process, started by the first sink.
    static QProcess& Server() {
        struct Running {
            Running() {
                const QString socket = folder.filePath(u"native"_s);
                qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(u"HOME"_s, folder.path());
                environment.insert(u"XDG_RUNTIME_DIR"_s, folder.path());
                for (QProcess* child : {&process, &listener}) {
                    child->setProcessEnvironment(environment);
                    // Also a test program that crashes takes them with it.
                    child->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
                }
                process.start(u"pulseaudio"_s,
                              {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--disable-shm=yes"_s, u"-L"_s,
                               u"module-null-sink sink_name=tests"_s, u"-L"_s,
                               u"module-native-protocol-unix auth-anonymous=1 socket="_s + socket});
                WaitUntil([&] { return QFile::exists(socket) || process.state() == QProcess::NotRunning; });
                // A null sink that nobody plays into or records idles in blocks of two seconds, and a stream that
                // starts on it then falls behind real time, so that a sound ends late: a recording that nobody
                // reads keeps the sink running, as a device's output runs, between the tests.
                listener.setStandardOutputFile(QProcess::nullDevice());
                listener.start(u"pacat"_s, {u"--record"_s, u"-d"_s, u"tests.monitor"_s, u"--latency-msec=20"_s});
                listener.waitForStarted();
                started_ = true;
            }
            ~Running() {
                for (QProcess* child : {&listener, &process}) {
                    child->terminate();
                    child->waitForFinished(3000);
                }
            }
            QTemporaryDir folder;
            QProcess process;
            QProcess listener;
        };
        static Running running;
        return running.process;
    }

    inline static bool started_ = false;
    QProcess& server_;
    QProcess recorder_;
};

} // namespace Korvid
