#include "ui/edits/typed/ReadOnlyFlag.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid {

bool ReadOnlyFlag::Of(const Value& value, const QString& name) {
    if (value.IsBool())
        return value.AsBool();
    if (!value.IsNullOrUndefined())
        Log::LogWarn("An edit's {} takes true or false; {} counts as false.", name, Excerpt(value));
    return false;
}

} // namespace Korvid
