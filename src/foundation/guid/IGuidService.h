#pragma once

#include <QString>

namespace Korvid {

/// Makes random identifiers. Any thread.
class IGuidService {
public:
    virtual ~IGuidService() = default;

    /// 36 characters: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    QString NewGuidAsString() const { return NewGuidAsString({}); }
    /// `format` is empty or "D" for the form above, "N" for no hyphens, "B" for braces and "P" for parentheses.
    virtual QString NewGuidAsString(const QString& format) const = 0;
};

} // namespace Korvid
