#pragma once

#include "framework/contracts/DebugLogger.h"

#include <QRegularExpression>
#include <QStringList>

namespace Quillmark {

/// Collects the lines of the framework's trace while it lives, without the numbers of the objects that wrote them and
/// the lines that announce those, and switches the trace off at its end. Other messages go where they went before.
class TraceLines {
public:
    TraceLines() {
        Lines().clear();
        Announcements() = 0;
        Previous() = qInstallMessageHandler(&Collect);
    }
    ~TraceLines() {
        qInstallMessageHandler(Previous());
        DebugLogger::DisableLogging();
    }
    Q_DISABLE_COPY_MOVE(TraceLines)

    /// Takes the lines collected so far.
    QStringList Take() { return std::exchange(Lines(), {}); }
    /// How many objects were given a number.
    qsizetype Announced() const { return Announcements(); }

private:
    static QStringList& Lines() {
        static QStringList lines;
        return lines;
    }
    static qsizetype& Announcements() {
        static qsizetype count = 0;
        return count;
    }
    static QtMessageHandler& Previous() {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& line) {
        static const QRegularExpression number("^#\\d+: ");
        if (context.category && qstrcmp(context.category, "quillmark.trace") == 0) {
            const QString text = QString(line).remove(number);
            if (text.startsWith("ID #"))
                ++Announcements();
            else
                Lines().append(text);
        } else if (Previous())
            Previous()(type, context, line);
    }
};

} // namespace Quillmark
