#pragma once

#include <QString>

#include <memory>

struct zip;

namespace Korvid {

struct DiscardZip {
    void operator()(zip* archive) const;
};

/// Owns an archive of the ZIP library and drops its unwritten changes.
using ZipHandle = std::unique_ptr<zip, DiscardZip>;

/// Opens `path` with the library's `flags`, or throws IOException.
ZipHandle OpenZip(const QString& path, int flags);

} // namespace Korvid
