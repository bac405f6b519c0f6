#pragma once

#include <QStringView>

#include <optional>

namespace Korvid {

/// The kinds of info bar that a tab's `infoBar` may name by its `type`; "list" is the one there is.
enum class InfoBarType { List };

/// The kind of exactly that keyword; none for any other text, also in another letter case.
inline std::optional<InfoBarType> ParseInfoBarType(QStringView type) {
    if (type == u"list")
        return InfoBarType::List;
    return std::nullopt;
}

} // namespace Korvid
