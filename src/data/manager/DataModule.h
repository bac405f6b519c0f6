#pragma once

#include "framework/tasks/Cancellation.h"

namespace Korvid {

struct DataServices;
struct ScriptModule;

/// The module "data/v1" for one generation of the engine, whose end cancels `generation`.
ScriptModule CreateDataModule(DataServices& services, const CancellationToken& generation);

} // namespace Korvid
