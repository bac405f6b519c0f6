/*
 * Wraps OpenSSL for random tokens, hashes, Base64url and the check of token signatures.
 * VerifySignature first matches the algorithm with the key, then builds an OpenSSL key from the
 * raw numbers, brings an elliptic-curve signature into DER, and lets OpenSSL compare. Unusable
 * keys and failures of OpenSSL's generator or hash are thrown, while a signature that does not
 * match or has the wrong length gives false. The functions keep no state between calls.
 */
#include "auth/oidc/OidcCrypto.h"

#include "framework/errors/Exception.h"

#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <memory>
#include <optional>

namespace Korvid::OidcCrypto {
namespace {

// The deleter is not called for a null pointer, so the result of a failed OpenSSL allocation can
// be stored first and tested afterwards.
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

// Reads the bytes as an unsigned number: 01 00 01 becomes 65537. Null when OpenSSL cannot allocate
// it.
Number ToNumber(const QByteArray& bigEndian) {
    return Number(BN_bin2bn(Bytes(bigEndian), int(bigEndian.size()), nullptr));
}

// Builds a public key of the named type. The caller's numbers and byte arrays must still be alive
// here, because the builder holds only pointers to them until OSSL_PARAM_BLD_to_param copies their
// contents.
Key FromParameters(const char* type, OSSL_PARAM_BLD* builder) {
    const Parameters parameters(OSSL_PARAM_BLD_to_param(builder));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, type, nullptr));
    EVP_PKEY* key = nullptr;
    if (!parameters || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()) != 1)
        throw FormatException(u"The signing key cannot be read."_s);
    return Key(key);
}

Key RsaPublicKey(const QByteArray& n, const QByteArray& e) {
    const Number modulus = ToNumber(n);
    const Number exponent = ToNumber(e);
    const ParameterBuilder builder(OSSL_PARAM_BLD_new());
    if (!modulus || !exponent || !builder ||
        !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) ||
        !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()))
        throw FormatException(u"The signing key cannot be read."_s);
    return FromParameters("RSA", builder.get());
}

/// The coordinates as fixed-width numbers of the curve, as the uncompressed point that OpenSSL reads.
Key EcPublicKey(const char* group, int width, const QByteArray& x, const QByteArray& y) {
    // OpenSSL splits the point by position, so each coordinate needs its leading zeros. For P-256
    // that means 32 bytes each and a point of 1 + 32 + 32 = 65 bytes, the first of them 04 for
    // "uncompressed".
    if (x.size() != width || y.size() != width)
        throw FormatException(u"The signing key does not lie on its curve."_s);
    const QByteArray point = '\x04' + x + y;
    const ParameterBuilder builder(OSSL_PARAM_BLD_new());
    if (!builder || !OSSL_PARAM_BLD_push_utf8_string(builder.get(), OSSL_PKEY_PARAM_GROUP_NAME, group, 0) ||
        !OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, point.constData(),
                                          size_t(point.size())))
        throw FormatException(u"The signing key cannot be read."_s);
    return FromParameters("EC", builder.get());
}

/// A signature of the web algorithms is r and s side by side; OpenSSL wants them as DER.
std::optional<QByteArray> EcSignatureToDer(const QByteArray& signature, int width) {
    // Both halves have the full width of the curve: 64 bytes in all for ES256, 132 for ES512. Any
    // other length is no signature, and VerifySignature then returns false.
    if (signature.size() != 2 * width)
        return std::nullopt;
    using Signature = Owned<ECDSA_SIG, ECDSA_SIG_free>;
    const Signature pair(ECDSA_SIG_new());
    BIGNUM* r = BN_bin2bn(Bytes(signature), width, nullptr);
    BIGNUM* s = BN_bin2bn(Bytes(signature) + width, width, nullptr);
    // ECDSA_SIG_set0 takes ownership of r and s only when it succeeds. On this path they still
    // belong to this function and must be freed; BN_free accepts null.
    if (!pair || !r || !s || ECDSA_SIG_set0(pair.get(), r, s) != 1) {
        BN_free(r);
        BN_free(s);
        return std::nullopt;
    }
    unsigned char* der = nullptr;
    // With a null target OpenSSL allocates the buffer itself, so it has to be released with
    // OPENSSL_free once its bytes are copied. The size varies, since DER drops leading zeros and
    // adds one where the top bit is set.
    const int size = i2d_ECDSA_SIG(pair.get(), &der);
    if (size <= 0)
        return std::nullopt;
    QByteArray result(reinterpret_cast<const char*>(der), size);
    OPENSSL_free(der);
    return result;
}

const EVP_MD* DigestOf(QStringView bits) {
    if (bits == u"256")
        return EVP_sha256();
    if (bits == u"384")
        return EVP_sha384();
    if (bits == u"512")
        return EVP_sha512();
    return nullptr;
}

struct Curve {
    QStringView JwkName;
    const char* Group;
    int Width;
};

/// The curve that each ES algorithm is defined over.
std::optional<Curve> CurveOf(QStringView bits) {
    if (bits == u"256")
        return Curve{u"P-256", "P-256", 32};
    if (bits == u"384")
        return Curve{u"P-384", "P-384", 48};
    // The 512 of ES512 counts the bits of the digest, not of the curve. P-521 has 521-bit
    // coordinates, which take 66 bytes.
    if (bits == u"512")
        return Curve{u"P-521", "P-521", 66};
    return std::nullopt;
}

} // namespace

QString RandomUrlToken(int bytes) {
    QByteArray random(bytes, Qt::Uninitialized);
    // The buffer starts uninitialised, so going on after a failure would turn leftover memory into
    // a token. On success, 32 bytes give 43 characters.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), bytes) != 1)
        throw InvalidOperationException(u"The system has no random numbers to give."_s);
    return Base64Url(random);
}

namespace {

QByteArray Hash(const EVP_MD* method, const QByteArray& data) {
    // Sized for the longest digest and cut afterwards to what the method wrote, which is 32 bytes
    // for SHA-256.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), reinterpret_cast<unsigned char*>(digest.data()), &size,
                   method, nullptr) != 1)
        throw InvalidOperationException(u"The hash failed."_s);
    digest.resize(size);
    return digest;
}

} // namespace

QByteArray Sha256(const QByteArray& data) {
    return Hash(EVP_sha256(), data);
}

QByteArray AlgorithmHash(const QString& algorithm, const QByteArray& data) {
    // "RS256" has five characters and leaves "256", so SHA-256 is used. "none" fails on its length
    // and "EdDSA" on its ending "DSA"; both give an empty array. The first two letters are not
    // looked at.
    const EVP_MD* method = algorithm.size() == 5 ? DigestOf(QStringView(algorithm).mid(2)) : nullptr;
    return method ? Hash(method, data) : QByteArray();
}

QString Base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString CodeChallenge(const QString& verifier) {
    // A verifier from RandomUrlToken is plain ASCII, so the conversion loses nothing. The 32-byte
    // digest becomes 43 characters.
    return Base64Url(Sha256(verifier.toLatin1()));
}

bool IsKeyFor(const QString& algorithm, const PublicKey& key) {
    const QStringView family = QStringView(algorithm).left(2);
    const QStringView bits = QStringView(algorithm).mid(2);
    // Lets only 256, 384 and 512 through. CurveOf knows the same three, so its result can be
    // dereferenced below; a size added to one function needs adding to the other. "HS256" passes
    // here but matches no family and ends as false.
    if (algorithm.size() != 5 || !DigestOf(bits))
        return false;
    if (family == u"RS" || family == u"PS")
        return key.Kind == PublicKey::Kind::Rsa;
    if (family == u"ES")
        return key.Kind == PublicKey::Kind::EllipticCurve && key.Curve == CurveOf(bits)->JwkName;
    return false;
}

bool VerifySignature(const QString& algorithm, const QByteArray& content, const QByteArray& signature,
                     const PublicKey& key) {
    // Must come first: it ties the algorithm, which the caller passes in, to the kind of key, and
    // guarantees that DigestOf and CurveOf have an answer below.
    if (!IsKeyFor(algorithm, key))
        return false;
    const QStringView family = QStringView(algorithm).left(2);
    const QStringView bits = QStringView(algorithm).mid(2);
    const EVP_MD* digest = DigestOf(bits);
    Key publicKey;
    QByteArray checked = signature;
    if (family == u"ES") {
        const Curve curve = *CurveOf(bits);
        publicKey = EcPublicKey(curve.Group, curve.Width, key.X, key.Y);
        const std::optional<QByteArray> der = EcSignatureToDer(signature, curve.Width);
        if (!der)
            return false;
        checked = *der;
    } else {
        publicKey = RsaPublicKey(key.Modulus, key.Exponent);
    }
    const DigestContext context(EVP_MD_CTX_new());
    EVP_PKEY_CTX* verification = nullptr;
    // The digest context owns `verification`, so it is not freed here. RSA keeps OpenSSL's default
    // PKCS #1 v1.5 padding unless the PS branch changes it.
    if (!context || EVP_DigestVerifyInit(context.get(), &verification, digest, nullptr, publicKey.get()) != 1)
        throw FormatException(u"The signing key cannot be used."_s);
    // PSS as the web algorithms fix it: the salt as long as the digest, MGF1 with the same digest.
    if (family == u"PS" && (EVP_PKEY_CTX_set_rsa_padding(verification, RSA_PKCS1_PSS_PADDING) != 1 ||
                            EVP_PKEY_CTX_set_rsa_pss_saltlen(verification, RSA_PSS_SALTLEN_DIGEST) != 1 ||
                            EVP_PKEY_CTX_set_rsa_mgf1_md(verification, digest) != 1))
        throw FormatException(u"The signing key cannot be used."_s);
    // OpenSSL returns 1 for a match, 0 for a mismatch and possibly a negative number for other
    // errors. Comparing with 1 keeps those errors from counting as true.
    return EVP_DigestVerify(context.get(), Bytes(checked), size_t(checked.size()), Bytes(content),
                            size_t(content.size())) == 1;
}

} // namespace Korvid::OidcCrypto
