/*
 * Computes SHA-1 and SHA-512 digests with Qt's one-shot hash function, keeping no state between
 * calls; empty input gives a full-length digest too.
 */
#pragma once

#include "platform/media/ICryptoService.h"

#include <QCryptographicHash>

namespace Korvid {

class CryptoService final : public ICryptoService {
public:
    QByteArray ComputeSha1(const QByteArray& data) const override {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    }
    QByteArray ComputeSha512(const QByteArray& data) const override {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha512);
    }
};

} // namespace Korvid
