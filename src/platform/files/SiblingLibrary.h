#pragma once

#include <QString>
#include <QtGlobal>

/// The program's own libraries that are loaded only when they are first needed. Any thread.
namespace Korvid::SiblingLibrary {

/// Finds `symbol` in the library `fileName` that lies in the folder of the library or program holding `neighbour`,
/// and loads that library for the rest of the process if it is not loaded yet. So the program finds it wherever it is
/// installed. Throws IOException with the loader's reason.
QFunctionPointer Resolve(const QString& fileName, const char* symbol, const void* neighbour);

} // namespace Korvid::SiblingLibrary
