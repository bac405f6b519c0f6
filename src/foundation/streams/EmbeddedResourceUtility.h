#pragma once

#include <QIODevice>

#include <memory>

/// Reads what is compiled into the program, by its resource path with or without the leading ":/". An unknown name
/// throws ArgumentException. Resources are in memory, so any thread may read them without waiting.
namespace Korvid::EmbeddedResourceUtility {

std::unique_ptr<QIODevice> GetStream(const QString& resourceName);

/// As UTF-8, unless a byte-order mark says otherwise.
QString ReadEmbeddedResource(const QString& resourceName);

} // namespace Korvid::EmbeddedResourceUtility
