/*
 * Turns a theme's JSON object for a logo into a LogoConfig, one member at a time. Member finds a
 * value, and the Read helpers convert it, giving an empty optional for one that is absent or null.
 * Text that is no whole number or no known alignment throws and ends the reading. An unusable logo
 * name or margin text is only logged and replaced, so the other members still count.
 */
#include "ui/theme/colors/LogoConfig.h"

#include "foundation/logging/Log.h"
#include "foundation/values/Value.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {
namespace {

const Value& Member(const ValueMap& object, QStringView name) {
    for (const auto& [key, value] : object) {
        // Case does not matter, so "logoheight" is found as "LogoHeight". If names differ only in
        // case, the first in the map's order is taken.
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return Value::Undefined();
}

std::optional<QString> ReadText(const Value& value) {
    if (value.IsNullOrUndefined())
        return {};
    // Integers become their digits, so 32 and "32" read alike in the callers.
    return value.IsInteger() ? QString::number(value.AsInt64()) : value.AsString();
}

std::optional<int> ReadNumber(const Value& value) {
    // A double passes if it prints as a whole number: 32.0 becomes "32" and is accepted, while
    // 32.5 stays "32.5" and throws.
    const auto text = value.IsDouble() ? QString::number(value.AsDouble()) : ReadText(value);
    if (!text)
        return {};
    bool isNumber = false;
    const int number = text->toInt(&isNumber);
    if (!isNumber)
        throw FormatException(Format("'{}' is not a whole number.", *text));
    return number;
}

template <class Alignment>
std::optional<Alignment> ReadAlignment(const Value& value, const QStringList& names) {
    const auto text = ReadText(value);
    if (!text)
        return {};
    for (int index = 0; index < names.size(); ++index) {
        // Accepts a name or its position: "center", "1" and the number 1 all give Center. The
        // position is cast to the enumeration, so `names` must be in the order of the enumerators.
        if (text->compare(names[index], Qt::CaseInsensitive) == 0 || text == QString::number(index))
            return Alignment(index);
    }
    throw FormatException(Format("'{}' is none of {}.", *text, names.join(", ")));
}

QString GetLogoPath(const QString& name, const QString& folder) {
    // A missing logo arrives here as an empty name and gets the emblem without a log entry.
    if (name.isEmpty())
        return Icon::TambrelEmblem;
    const QString path = folder + u'/' + name;
    // The name comes from the package and may contain "..", so an existing file is not enough: it
    // must also lie inside the theme's folder.
    if (FileSystem::IsFile(path) && FileSystem::IsInside(path, folder))
        return path;
    Log::LogInfo("There is no logo with name {} defined under {}, Please check name or path. Resetting to Default "
                 "Tambrel Emblem.",
                 Excerpt(name), folder);
    return Icon::TambrelEmblem;
}

Thickness GetMargins(const std::optional<QString>& text) {
    if (!text)
        return {};
    QList<qreal> numbers;
    bool allAreNumbers = true;
    for (const QString& part : text->split(u',')) {
        bool isNumber = false;
        // A failed conversion adds 0, which looks like a real margin, so success is tracked
        // separately.
        numbers += part.toInt(&isNumber);
        allAreNumbers &= isNumber;
    }
    // One bad part counts as no numbers at all: "8,x" gives 0 and ends in the default branch, as
    // does "1,2,3" with its three numbers. "8,4" gives 2 and is used.
    switch (allAreNumbers ? numbers.size() : 0) {
    case 1:
        return Thickness(numbers[0]);
    case 2:
        return {numbers[0], numbers[1]};
    case 4:
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    default:
        Log::LogError("The margins config '{}' have wrong format, please refer to documentation.", Excerpt(*text));
        return {};
    }
}

} // namespace

LogoConfig LogoConfig::Read(const Value& json, const QString& folder) {
    const ValueMap& object = json.AsMap();
    return {.Logo = GetLogoPath(ReadText(Member(object, u"Logo")).value_or(QString()), folder),
            .ParsedMargins = GetMargins(ReadText(Member(object, u"Margins"))),
            .LogoHeight = ReadNumber(Member(object, u"LogoHeight")),
            .LogoAreaHeight = ReadNumber(Member(object, u"LogoAreaHeight")),
            .LogoAreaBackground = ReadText(Member(object, u"LogoAreaBackground")).value_or(QString()),
            .HorizontalAlignment = ReadAlignment<HorizontalLogoAlignment>(Member(object, u"HorizontalAlignment"),
                                                                          {"Left", "Center", "Right"}),
            .VerticalAlignment = ReadAlignment<VerticalLogoAlignment>(Member(object, u"VerticalAlignment"),
                                                                      {"Top", "Center", "Bottom"})};
}

Qt::Alignment LogoConfig::Alignment() const {
    // Both arrays are indexed by the enumerators' values and must keep the order in which
    // LogoConfig.h declares them.
    constexpr Qt::AlignmentFlag Horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr Qt::AlignmentFlag Vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return Horizontal[int(HorizontalAlignment.value_or(HorizontalLogoAlignment::Center))] |
           Vertical[int(VerticalAlignment.value_or(VerticalLogoAlignment::Center))];
}

} // namespace Korvid
