#pragma once

#include "framework/components/ComponentConstructor.h"
#include "framework/support/Prelude.h"

#include <memory>

namespace Korvid {

class ICustomizingEngine;
class IDataAttachments;
class IDatabaseManagerLocal;

/// The components that the data manager works with.
struct DataDependencies {
    std::shared_ptr<IDatabaseManagerLocal> Database;
    std::shared_ptr<ICustomizingEngine> Engine;
    Deferred<IDataAttachments> Attachments;
};

} // namespace Korvid
