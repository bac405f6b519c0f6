/*
 * Runs the backend program as a child process and learns its address from the output file, which
 * the constructor polls until the "Listening on" line appears, the process ends or 20 seconds
 * pass.
 */
#include "client/LocalBackend.h"

#include "client/ClientHome.h"
#include "framework/errors/Exception.h"
#include "support/core/TestPaths.h"

namespace Korvid {

LocalBackend::LocalBackend(int records) {
    const QString output = folder_.filePath(u"output"_s);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(output);
    // Port 0 lets the system choose a free port, so the address is known only from what the server
    // prints.
    server_.start(BuildPath(u"bin/tambrel-devhub"_s),
                  {u"--port"_s, u"0"_s, u"--quiet"_s, u"--records"_s, QString::number(records), u"--state"_s,
                   folder_.filePath(u"devhub.json"_s)});
    static const QRegularExpression listening(uR"(^Listening on (http://\S+))"_s, QRegularExpression::MultilineOption);
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    QString printed;
    while (std::chrono::steady_clock::now() < deadline && server_.state() != QProcess::NotRunning) {
        QFile file(output);
        printed = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        if (const auto match = listening.match(printed); match.hasMatch()) {
            url_ = match.captured(1);
            return;
        }
        // Serves as the pause between two looks and also lets QProcess notice an early end, which
        // the loop's condition then sees.
        server_.waitForFinished(10);
    }
    throw InvalidOperationException(u"The local backend did not start: "_s + printed);
}

LocalBackend::~LocalBackend() {
    Stop();
}

void LocalBackend::Stop() {
    Terminate(server_);
}

} // namespace Korvid
