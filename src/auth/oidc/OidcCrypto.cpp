#include "auth/oidc/OidcCrypto.h"

#include "framework/errors/Exception.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>

#include <memory>

namespace Korvid::OidcCrypto {
namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

using Number = Owned<BIGNUM, BN_free>;
using ParameterBuilder = Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>;
using Parameters = Owned<OSSL_PARAM, OSSL_PARAM_free>;
using KeyContext = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using DigestContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

Number ToNumber(const QByteArray& bigEndian) {
    return Number(BN_bin2bn(Bytes(bigEndian), int(bigEndian.size()), nullptr));
}

Key RsaPublicKey(const QByteArray& n, const QByteArray& e) {
    const Number modulus = ToNumber(n);
    const Number exponent = ToNumber(e);
    const ParameterBuilder builder(OSSL_PARAM_BLD_new());
    if (!modulus || !exponent || !builder ||
        !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) ||
        !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()))
        throw FormatException(u"The signing key cannot be read."_s);
    const Parameters parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!parameters || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()) != 1)
        throw FormatException(u"The signing key cannot be read."_s);
    return Key(key);
}

} // namespace

QString RandomUrlToken(int bytes) {
    QByteArray random(bytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), bytes) != 1)
        throw InvalidOperationException(u"The system has no random numbers to give."_s);
    return Base64Url(random);
}

QByteArray Sha256(const QByteArray& data) {
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), reinterpret_cast<unsigned char*>(digest.data()), &size,
                   EVP_sha256(), nullptr) != 1)
        throw InvalidOperationException(u"SHA-256 failed."_s);
    digest.resize(size);
    return digest;
}

QString Base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString CodeChallenge(const QString& verifier) {
    return Base64Url(Sha256(verifier.toLatin1()));
}

bool VerifyRs256(const QByteArray& content, const QByteArray& signature, const QByteArray& n, const QByteArray& e) {
    const Key key = RsaPublicKey(n, e);
    const DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        throw FormatException(u"The signing key cannot be used."_s);
    return EVP_DigestVerify(context.get(), Bytes(signature), size_t(signature.size()), Bytes(content),
                            size_t(content.size())) == 1;
}

} // namespace Korvid::OidcCrypto
