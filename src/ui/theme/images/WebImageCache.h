#pragma once

#include "framework/tasks/Task.h"

#include <QUrl>

/// Keeps downloaded images in the user's cache folder, so that they show without a network. Works on the pool.
namespace Korvid::WebImageCache {

/// The content from the cache while that is fresh, else from the server, else from the cache after all.
/// Empty if there is none. An answer above 32 MB is refused before it is held whole.
Task<QByteArray> LoadAsync(QUrl address);

} // namespace Korvid::WebImageCache
