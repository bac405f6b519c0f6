#include "foundation/launch/CommandLineArguments.h"

#include "foundation/logging/Log.h"

#include <algorithm>
#include <vector>

namespace Korvid {

namespace {

bool IsSwitch(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(u'-') &&
           std::ranges::none_of(argument, [](QChar character) { return character.isSpace(); });
}

/// For each position, whether the arguments from there on are nothing but switches and their values.
std::vector<bool> WellFormedTails(const QStringList& arguments) {
    const auto count = static_cast<std::size_t>(arguments.size());
    std::vector<bool> wellFormed(count + 2, false);
    wellFormed[count] = true;
    for (std::size_t index = count; index-- > 0;)
        wellFormed[index] = IsSwitch(arguments[index]) && (wellFormed[index + 1] || wellFormed[index + 2]);
    return wellFormed;
}

std::optional<bool> TryParseBoolean(const QString& text) {
    const QString word = text.trimmed().toLower();
    return word == u"true" || word == u"false" ? std::optional(word == u"true") : std::nullopt;
}

bool ParseBoolean(const QString& text) {
    if (const auto value = TryParseBoolean(text))
        return *value;
    throw FormatException(Format("'{}' is neither true nor false.", text));
}

} // namespace

CommandLineArguments::CommandLineArguments(QList<Switch> switches) : switches_(std::move(switches)) {
    for (const auto& [name, value] : std::as_const(switches_))
        originalArguments_.append(name + u' ' + value);
}

CommandLineArguments CommandLineArguments::GetCommandLineArguments(const QStringList& arguments) {
    const auto wellFormed = WellFormedTails(arguments);
    if (!wellFormed.front()) {
        Log::LogError("Malformed command line arguments");
        return {};
    }

    QList<Switch> switches;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        Switch next{arguments[index].mid(1)};
        // A value may start with a hyphen, so the next argument is one whenever the rest can do without it.
        if (wellFormed[index + 2]) {
            const QString& value = arguments[++index];
            next.Value = value.isNull() ? u""_s : value;
        }
        if (std::ranges::find(switches, next.Name, &Switch::Name) != switches.end())
            throw ArgumentException(Format("Command line switch \"{}\" is given more than once", next.Name));
        switches.append(next);
    }
    return CommandLineArguments(switches);
}

std::optional<QString> CommandLineArguments::TryPopArgumentValue(const QString& name) {
    const auto found = std::ranges::find(switches_, name, &Switch::Name);
    if (found == switches_.end())
        return std::nullopt;
    return switches_.takeAt(found - switches_.begin()).Value;
}

QString CommandLineArguments::PopArgumentValue(const QString& name) {
    if (const auto value = TryPopArgumentValue(name))
        return *value;
    throw ArgumentException(Format("Command line switch \"{}\" is not set but mandatory", name));
}

QString CommandLineArguments::PopArgumentValue(const QString& name, const QString& defaultValue) {
    return TryPopArgumentValue(name).value_or(defaultValue);
}

bool CommandLineArguments::PopFlag(const QString& name) {
    return PopArgumentValue(name, [](const QString& value) { return value.isNull() || ParseBoolean(value); }, false);
}

bool CommandLineArguments::PopBoolean(const QString& name, bool defaultValue) {
    return PopArgumentValue(name, &ParseBoolean, defaultValue);
}

std::optional<bool> CommandLineArguments::TryPopBoolean(const QString& name) {
    return PopArgumentValue(name, &TryParseBoolean, std::nullopt);
}

void CommandLineArguments::VerifyNoUnknownSwitchesExist() const {
    QStringList names;
    for (const auto& unknown : switches_)
        names.append(unknown.Name);
    if (!names.isEmpty())
        throw ArgumentException("Unrecognized command line switches: " + names.join(u", "));
}

void CommandLineArguments::ThrowInvalidFormat(const QString& name) {
    throw FormatException(Format("Command line switch \"{}\" has an invalid format", name), std::current_exception());
}

} // namespace Korvid
