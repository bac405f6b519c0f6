#pragma once

#include <QByteArray>

namespace Korvid {

/// Digests of bytes. Any thread.
class ICryptoService {
public:
    virtual ~ICryptoService() = default;

    /// The raw 20 bytes.
    virtual QByteArray ComputeSha1(const QByteArray& data) const = 0;
    /// The raw 64 bytes.
    virtual QByteArray ComputeSha512(const QByteArray& data) const = 0;
};

} // namespace Korvid
