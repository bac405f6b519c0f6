#pragma once

#include "foundation/guid/IGuidService.h"

namespace Korvid {

/// Version 4 identifiers from the system's random source. Any thread.
class GuidService final : public IGuidService {
public:
    using IGuidService::NewGuidAsString;
    QString NewGuidAsString(const QString& format) const override;
};

} // namespace Korvid
