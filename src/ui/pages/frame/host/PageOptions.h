#pragma once

#include "foundation/values/Value.h"

namespace Korvid {

/// The rules by which a script page reads its props and options. Pure functions; any thread.
namespace PageOptions {

/// A copy in which every script object or array, at any depth, is a dictionary of its properties (an array's indices
/// and its "length"); "sharedContextWorkaround" and everything else stay as they are. Values must be snapshots.
ValueMap ConvertJsDictionary(const ValueMap& dictionary);

/// `options` with its "filter" as the stored form of a page filter, `{"id", "value"}` and nothing else; a filter
/// that is not one becomes null, with an Error line, so that the script never sees it. Without "filter" they stay.
ValueMap WithPageFilter(ValueMap options);

/// The tab to select: `target.tabId`, or the top-level `tabId` when there is no `target`; empty for none.
QString GetTargetTabId(const ValueMap& options);
/// The top-level `elementId`; empty for none and null. Throws InvalidCastException for any other kind of value.
QString GetTargetElementId(const ValueMap& options);

/// `props` with those of the preprocessing over them.
ValueMap EffectiveProps(const ValueMap& props, const ValueMap& preprocessingProps);

} // namespace PageOptions

} // namespace Korvid
