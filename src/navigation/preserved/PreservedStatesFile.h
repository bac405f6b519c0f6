#pragma once

#include "navigation/preserved/ViewState.h"

#include <QHash>

namespace Korvid {

/// The JSON document of the preserved entries. Every object carries a "$type" first, so that each value comes back as
/// its own kind; what lives only in memory, such as a URI's attached object, is never written. Any thread.
namespace PreservedStatesFile {

using Entries = QHash<QString, ViewState>;

/// The document as a value tree, which may go to another thread to be written.
Value ToDocument(const Entries& entries);
/// Throws JsonException for a text that is no such document, or names a type that it does not know.
Entries Read(const QString& text);

} // namespace PreservedStatesFile

} // namespace Korvid
