#pragma once

#include "data/facades/IDataAttachments.h"
#include "foundation/values/Value.h"

#include <vector>

namespace Korvid {

struct RecordTree;

/// Makes one business object for each root row, in their order. Stateless, so usable from any thread.
///
/// A row whose stored values do not fit its fields is left out, as if it were missing, with a warning that names it.
///
/// An object holds "$uid", "$type", "$hashNumber" and its typed fields, then an object for each lookup whose target
/// exists and a list for each relation that has children. A child points back to its parent with "$uid" and "$type"
/// alone. In place of the relation "_attachmentLink" stands "$attachments", with the attachments themselves.
std::vector<ValueMap> BuildBusinessObjects(const RecordTree& tree, const AttachmentFiles& files);

} // namespace Korvid
