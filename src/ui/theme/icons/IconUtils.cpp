/*
 * Resolves stock keys against a constant table that is compiled in from an included file. GetIcon
 * strips the prefix, finds the row and takes the first size that has a resource; names without the
 * prefix pass through it unchanged. GetIconChar calls GetIcon first, then searches the table the
 * other way, from resource to character. The only state that changes is the set of names already
 * warned about, which a mutex guards.
 */
#include "ui/theme/icons/IconUtils.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "framework/errors/KeyNotFoundException.h"
#include "framework/support/Format.h"

#include <QMutex>
#include <QSet>

#include <algorithm>
#include <array>

namespace Korvid::IconUtils {
namespace {

constexpr auto StockPrefix = "stock-"_L1;

// One size of an icon. A null Resource means there is no image in this size, and a zero Character
// means there is none in the icon font.
struct Variant {
    const char* Resource = nullptr;
    char16_t Character = 0;
};

struct StockIcon {
    const char* Name;
    Variant Regular;
    Variant Small;
    Variant Large;
};

constexpr StockIcon StockIcons[] = {
#include "ui/theme/icons/IconTable.inc"
};

/// A package's misspelt icon would otherwise show only as the dashed placeholder. Said once per name: lists ask for
/// the same icon for every row.
void WarnOfUnknownIcon(QStringView key) {
    static QMutex mutex;
    static QSet<QString> warned;
    // Held over both the look-up and the insertion, so two threads cannot both log the same name.
    const QMutexLocker lock(&mutex);
    const QString name = QString(StockPrefix) + key.toString();
    if (!warned.contains(name)) {
        warned.insert(name);
        Log::LogWarn("There is no icon '{}'; the placeholder is shown.", Excerpt(name));
    }
}

const StockIcon* Find(QStringView name) {
    const auto found =
        std::ranges::find_if(StockIcons, [&](const StockIcon& icon) { return name == QLatin1StringView(icon.Name); });
    return found != std::end(StockIcons) ? &*found : nullptr;
}

const StockIcon& FindIcon(QStringView name) {
    if (const StockIcon* icon = Find(name))
        return *icon;
    WarnOfUnknownIcon(name);
    // The result is not tested for null, so the table must keep a row named "Placeholder".
    return *Find(u"Placeholder");
}

// The wanted size comes first and the fallbacks follow. An icon that has only a Small image is
// still found for Large, as the third choice.
std::array<Variant, 3> ByPreference(const StockIcon& icon, Icon::Size size) {
    switch (size) {
    case Icon::Size::Regular:
        return {icon.Regular, icon.Small, icon.Large};
    case Icon::Size::Small:
        return {icon.Small, icon.Regular, icon.Large};
    case Icon::Size::Large:
        return {icon.Large, icon.Regular, icon.Small};
    }
    throw ArgumentOutOfRangeException("size", Format("{} is no icon size.", int(size)));
}

} // namespace

QString GetBackButtonImage(BackButtonType backButtonType) {
    switch (backButtonType) {
    case BackButtonType::None:
        return {};
    case BackButtonType::Back:
        return Icon::ChevronLeft;
    case BackButtonType::Minimize:
        return Icon::ChevronDown;
    case BackButtonType::Menu:
        return Icon::ButtonMenu;
    case BackButtonType::Close:
        return Icon::ButtonClose;
    }
    throw ArgumentOutOfRangeException("backButtonType", Format("{} is no kind of back button.", int(backButtonType)));
}

QString GetIcon(const QString& name, Icon::Size size) {
    if (!name.startsWith(StockPrefix))
        return name;
    // "stock-Agenda" loses its first six characters and is looked up as "Agenda".
    for (const Variant& variant : ByPreference(FindIcon(QStringView(name).sliced(StockPrefix.size())), size)) {
        if (variant.Resource)
            return QString::fromLatin1(variant.Resource);
    }
    // Reached when the row has no resource in any size.
    return Icon::Placeholder;
}

QChar GetIconChar(const QString& name, Icon::Size size) {
    // Resolving the name first lets a stock key and a plain resource name share the search below.
    const QString resource = GetIcon(name, size);
    for (const StockIcon& icon : StockIcons) {
        for (const Variant& variant : {icon.Regular, icon.Small, icon.Large}) {
            if (variant.Character && resource == QLatin1StringView(variant.Resource))
                return variant.Character;
        }
    }
    throw KeyNotFoundException(Format("The image '{}' has no character in the icon font.", resource));
}

QStringList StockKeys() {
    QStringList keys;
    for (const StockIcon& icon : StockIcons)
        keys += StockPrefix + QString::fromLatin1(icon.Name);
    return keys;
}

} // namespace Korvid::IconUtils
