/*
 * Follows the client's growing log by polling: ReadOn appends new bytes to a buffer, and Reached
 * consumes it line by line, so waits must come in the order in which the client writes their
 * lines.
 */
#include "client/ClientLog.h"

#include "framework/errors/Exception.h"

#include <QThread>

namespace Korvid {

void ClientLog::WaitFor(QByteArrayView text, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!Reached(text)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw TimeoutException(u"The client's log has no line with \"%1\"."_s.arg(QString::fromUtf8(text)));
        QThread::msleep(2);
    }
}

bool ClientLog::Reached(QByteArrayView text) {
    ReadOn();
    for (qsizetype start = 0;;) {
        const qsizetype end = unread_.indexOf('\n', start);
        if (end < 0) {
            // Drops the complete lines searched and keeps an unfinished last one until its rest
            // arrives. After "a\nb\nc", a search for "x" leaves "c".
            unread_.remove(0, start);
            return false;
        }
        // An empty `text` matches any complete line, which makes Reached("") a test for new
        // output.
        if (QByteArrayView(unread_).sliced(start, end - start).contains(text)) {
            unread_.remove(0, end + 1);
            return true;
        }
        start = end + 1;
    }
}

void ClientLog::SkipAll() {
    ReadOn();
    unread_.clear();
}

void ClientLog::ReadOn() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A log that has been archived starts again from its beginning.
    if (file.size() < position_)
        position_ = 0;
    file.seek(position_);
    unread_ += file.readAll();
    position_ = file.pos();
}

} // namespace Korvid
