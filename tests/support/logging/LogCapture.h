#pragma once

#include "foundation/logging/ILoggerInternal.h"
#include "foundation/logging/Log.h"

#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

namespace Korvid {

/// Collects what any thread logs, Qt's messages included, for as long as it exists.
///
///     LogCapture log;
///     ...
///     EXPECT_TRUE(log.Contains(LogLevel::Error, "Upload failed")) << log.Text();
class LogCapture {
public:
    /// `folder` is what `Log::File()` names; nothing is written there.
    explicit LogCapture(LogLevel minLevel = LogLevel::Trace, const QString& folder = {})
        : previousLevel_(Log::MinLogLevel()) {
        sink_->Folder = folder;
        previous_ = Log::SetInstance(sink_);
        Log::SetMinLogLevel(minLevel);
    }

    ~LogCapture() {
        Log::SetMinLogLevel(previousLevel_);
        Log::SetInstance(previous_);
    }

    Q_DISABLE_COPY_MOVE(LogCapture)

    std::vector<LogEntry> Entries() const {
        const std::lock_guard lock(sink_->Mutex);
        return sink_->Entries;
    }

    /// The messages of the given level and above.
    QStringList Messages(LogLevel minLevel = LogLevel::Trace) const { return sink_->Messages(minLevel); }

    QString Text(LogLevel minLevel = LogLevel::Trace) const { return Messages(minLevel).join(u'\n'); }
    bool Contains(const QString& text) const { return Text().contains(text); }

    /// Whether a message of exactly this level contains the text.
    bool Contains(LogLevel level, const QString& text) const {
        return std::ranges::any_of(
            Entries(), [&](const LogEntry& entry) { return entry.Level == level && entry.Message.contains(text); });
    }

    void Clear() {
        const std::lock_guard lock(sink_->Mutex);
        sink_->Entries.clear();
    }

    /// Runs `action` once, on the thread that next logs a message with this text: a way to act at an exact moment.
    void When(const QString& text, std::function<void()> action) {
        const std::lock_guard lock(sink_->Mutex);
        sink_->AwaitedText = text;
        sink_->Action = std::move(action);
    }

private:
    struct Sink final : ILoggerInternal {
        void Write(LogEntry entry) override {
            std::unique_lock lock(Mutex);
            const auto action = entry.Message.contains(AwaitedText) ? std::exchange(Action, nullptr) : nullptr;
            Entries.push_back(std::move(entry));
            lock.unlock();
            if (action)
                action();
        }

        LogFile File() const override { return {Folder}; }
        Task<QStringList> GetLastLinesAsync() override { return TaskFromResult(Messages(LogLevel::Trace)); }

        QStringList Messages(LogLevel minLevel) {
            const std::lock_guard lock(Mutex);
            QStringList messages;
            for (const auto& entry : Entries) {
                if (entry.Level >= minLevel)
                    messages.append(entry.Message);
            }
            return messages;
        }

        std::mutex Mutex;
        std::vector<LogEntry> Entries;
        QString Folder;
        QString AwaitedText;
        std::function<void()> Action;
    };

    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
    std::shared_ptr<ILoggerInternal> previous_;
    LogLevel previousLevel_;
};

} // namespace Korvid
