#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <variant>

namespace Quillmark {

/// Maps a bound value to the value of the item whose key it matches, and back. A value, filled where it is declared.
///
///     ObjectLookupConverter icon{.LookupItems = {ObjectLookupItem{1, u"low"_s},
///     ObjectLookupOtherwiseItem{u"high"_s}}};
class ObjectLookupConverter {
public:
    struct ObjectLookupItem {
        QVariant Key;
        QVariant Value;
    };
    /// Matches every value: the items after it are never looked at.
    struct ObjectLookupOtherwiseItem {
        QVariant Value;
    };
    using Item = std::variant<ObjectLookupItem, ObjectLookupOtherwiseItem>;

    /// Free text for whoever declares it.
    QString Name;
    QList<Item> LookupItems;

    /// The value of the first item that matches: a key of the value's own type that equals it, a key of another type
    /// whose text is the value's, or an otherwise item. Without one, the value itself.
    QVariant Convert(const QVariant& value) const;
    /// The key of the first item whose value has the value's type and equals it; none at an otherwise item. Without
    /// either, the value itself.
    QVariant ConvertBack(const QVariant& value) const;
};

using ObjectLookupItem = ObjectLookupConverter::ObjectLookupItem;
using ObjectLookupOtherwiseItem = ObjectLookupConverter::ObjectLookupOtherwiseItem;

} // namespace Quillmark
