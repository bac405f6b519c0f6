#pragma once

#include "framework/errors/Exception.h"

#include <QStringList>

#include <optional>
#include <type_traits>

namespace Korvid {

/// The launch switches ("-name" or "-name value"). Each component takes out the ones that it owns, on the UI thread,
/// when it is told that the application is initialized. A switch without a value has the null QString as its value.
class CommandLineArguments {
public:
    static constexpr auto StopModificationTransferSwitchName = "stopModificationTransfer";
    static constexpr auto HubServerUriSwitchName = "hubServerUri";

    CommandLineArguments() = default;

    /// Parses the arguments that follow the program's name. They are taken as given and never split again, so no
    /// value can smuggle in a switch. Malformed arguments are logged and give no switches; a repeated switch throws.
    static CommandLineArguments GetCommandLineArguments(const QStringList& arguments);

    /// "name value" of every switch, also of those taken out since.
    const QStringList& GetArguments() const { return originalArguments_; }
    /// The switches that are still there.
    CommandLineArguments Clone() const { return CommandLineArguments(switches_); }

    /// Takes out a switch; none if it is missing.
    std::optional<QString> TryPopArgumentValue(const QString& name);
    /// Takes out a mandatory switch.
    QString PopArgumentValue(const QString& name);
    QString PopArgumentValue(const QString& name, const QString& defaultValue);

    /// Takes out a mandatory switch and converts its value. If `convert` throws, the error names the switch.
    template <std::invocable<QString> Convert>
    auto PopArgumentValue(const QString& name, Convert convert) {
        return Converted(name, PopArgumentValue(name), convert);
    }

    template <std::invocable<QString> Convert>
    auto PopArgumentValue(const QString& name, Convert convert, std::invoke_result_t<Convert, QString> defaultValue) {
        const auto value = TryPopArgumentValue(name);
        return value ? Converted(name, *value, convert) : defaultValue;
    }

    /// A switch that is off when missing, on when it stands alone, and otherwise says "true" or "false".
    bool PopFlag(const QString& name);
    /// A switch that must say "true" or "false" if it is there.
    bool PopBoolean(const QString& name, bool defaultValue);
    /// What the switch says if that is "true" or "false"; otherwise none.
    std::optional<bool> TryPopBoolean(const QString& name);

    /// Throws if any switch has not been taken out.
    void VerifyNoUnknownSwitchesExist() const;

private:
    struct Switch {
        QString Name;
        QString Value;
    };

    explicit CommandLineArguments(QList<Switch> switches);

    template <class Convert>
    static auto Converted(const QString& name, const QString& value, Convert& convert) {
        try {
            return convert(value);
        } catch (...) {
            ThrowInvalidFormat(name);
        }
    }

    [[noreturn]] static void ThrowInvalidFormat(const QString& name);

    QList<Switch> switches_;
    QStringList originalArguments_;
};

} // namespace Korvid
