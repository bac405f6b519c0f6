#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QFile>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>

namespace Korvid {

/// The user's service manager, as far as the background timer uses it: it records each call, with whether the timer's
/// unit file was there for a reload to read, and fails the calls that it is told to.
class FakeServiceManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")

public:
    explicit FakeServiceManager(QString timerFile) : timerFile_(std::move(timerFile)) {}

    QStringList Calls;
    /// Method name to the error it answers with.
    std::map<QString, QString> Failures;
    /// Hears each call as it is recorded.
    std::function<void(const QString&)> Called;

public Q_SLOTS:
    void Reload() {
        Record(QFile::exists(timerFile_) ? QStringLiteral("Reload with the units")
                                         : QStringLiteral("Reload without them"));
    }
    void EnableUnitFiles(const QStringList& files, bool runtime, bool force) {
        Record(
            QStringLiteral("EnableUnitFiles %1 runtime=%2 force=%3").arg(files.join(u','), Flag(runtime), Flag(force)));
    }
    void DisableUnitFiles(const QStringList& files, bool runtime) {
        Record(QStringLiteral("DisableUnitFiles %1 runtime=%2").arg(files.join(u','), Flag(runtime)));
    }
    QDBusObjectPath RestartUnit(const QString& name, const QString& mode) {
        Record(QStringLiteral("RestartUnit %1 %2").arg(name, mode));
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"));
    }
    QDBusObjectPath StopUnit(const QString& name, const QString& mode) {
        Record(QStringLiteral("StopUnit %1 %2").arg(name, mode));
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/2"));
    }

private:
    static QString Flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

    void Record(const QString& call) {
        Calls << call;
        if (Called)
            Called(call);
        const auto failure = Failures.find(call.section(u' ', 0, 0));
        if (failure != Failures.end())
            sendErrorReply(failure->second, QStringLiteral("refused by the test"));
    }

    const QString timerFile_;
};

} // namespace Korvid
