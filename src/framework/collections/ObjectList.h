#pragma once

#include <QList>

#include <memory>

namespace Quillmark {

/// A list of models or view-models. It is a value, and cheap to copy; its items compare by identity.
template <class Class>
using ObjectList = QList<std::shared_ptr<Class>>;

/// Converts any container of pointers to `Class` or to a class derived from it.
template <class Class, class Range>
ObjectList<Class> ToObjectList(const Range& objects) {
    if constexpr (std::is_same_v<Range, ObjectList<Class>>)
        return objects;
    else
        return ObjectList<Class>(std::begin(objects), std::end(objects));
}

} // namespace Quillmark
