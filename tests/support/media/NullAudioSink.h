#pragma once

#include "support/core/Await.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <chrono>

namespace Korvid {

/// A PulseAudio server of the test's own whose only output is a null sink, and a recording of what reaches it. Make
/// it before anything asks Qt Multimedia for its devices: the process then plays into it.
class NullAudioSink {
public:
    static constexpr int RecordingRate = 8000;

    NullAudioSink() {
        const QString socket = folder_.filePath(u"native"_s);
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, folder_.path());
        environment.insert(u"XDG_RUNTIME_DIR"_s, folder_.path());
        server_.setProcessEnvironment(environment);
        recorder_.setProcessEnvironment(environment);
        server_.start(u"pulseaudio"_s, {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--disable-shm=yes"_s,
                                        u"-L"_s, u"module-null-sink sink_name=tests"_s, u"-L"_s,
                                        u"module-native-protocol-unix auth-anonymous=1 socket="_s + socket});
        WaitUntil([&] { return QFile::exists(socket) || server_.state() == QProcess::NotRunning; });
    }
    ~NullAudioSink() {
        for (QProcess* process : {&recorder_, &server_}) {
            process->terminate();
            process->waitForFinished(3000);
        }
    }

    bool IsRunning() const { return server_.state() == QProcess::Running; }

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
    QTemporaryDir folder_;
    QProcess server_;
    QProcess recorder_;
};

} // namespace Korvid
