#pragma once

#include <QString>

namespace Korvid {

/// Something that its id tells from its siblings, such as an element or an option. It belongs to its object's thread.
class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;

    virtual QString Id() const = 0;
};

} // namespace Korvid
