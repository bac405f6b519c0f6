/*
 * Builds and checks JSON web tokens in their compact form: header and claims become Base64url text
 * joined by a dot, and a signature over exactly that text follows a second dot. There are two ways
 * to sign. A keyed hash can be recomputed by VerifyWithSecret from the same secret, while an RSA
 * signature is checked with the key that PublicKey describes. Both the signature and the published
 * key come from one static key pair, so they agree as long as the process runs.
 */
#include "devhub/auth/Jwt.h"

#include "devhub/http/Response.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace DevHub::Jwt {
namespace {

void Check(bool hasWorked) {
    if (!hasWorked)
        throw std::runtime_error("OpenSSL cannot make or use the signing key.");
}

// The first call makes the key, and other threads that arrive meanwhile wait for that same one. If
// generation fails, the null pointer stays, so later calls throw too.
EVP_PKEY* Key() {
    // Never freed: a static destructor could run after OpenSSL has cleaned up.
    static EVP_PKEY* const key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048));
    Check(key != nullptr);
    return key;
}

// OpenSSL allocates the number because the pointer starts as null, so it has to be freed here. The
// bytes are big-endian without leading zeros, as a JSON web key wants them: 65537 becomes 01 00 01
// and then "AQAB".
QString KeyParameter(const char* name) {
    BIGNUM* number = nullptr;
    Check(EVP_PKEY_get_bn_param(Key(), name, &number) == 1);
    QByteArray bytes(BN_num_bytes(number), Qt::Uninitialized);
    BN_bn2bin(number, reinterpret_cast<uchar*>(bytes.data()));
    BN_free(number);
    return Base64Url(bytes);
}

// Derived from the modulus, so the id in a token's header and the one in PublicKey match without
// being stored, and a new key gets a new id.
QString KeyId() {
    return Base64Url(Sha256(KeyParameter(OSSL_PKEY_PARAM_RSA_N))).left(12);
}

QString RsaSignature(const QByteArray& content) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    QByteArray signature(EVP_PKEY_get_size(Key()), Qt::Uninitialized);
    // Goes in as the buffer's capacity and comes back as the length written. An RSA signature is
    // as long as the modulus, 256 bytes for 2048 bits, so nothing needs trimming.
    size_t size = signature.size();
    Check(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, Key()) == 1 &&
          EVP_DigestSign(context.get(), reinterpret_cast<uchar*>(signature.data()), &size,
                         reinterpret_cast<const uchar*>(content.constData()), content.size()) == 1);
    return Base64Url(signature);
}

QString KeyedHash(const QString& content, const QString& secret) {
    return Base64Url(QMessageAuthenticationCode::hash(content.toUtf8(), secret.toUtf8(), QCryptographicHash::Sha256));
}

QString ContentOf(const QJsonObject& header, const QJsonObject& claims) {
    return Base64Url(ToJson(header)) + u'.' + Base64Url(ToJson(claims));
}

} // namespace

QString Base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray Sha256(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

QString RandomToken() {
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return Base64Url(QByteArray(reinterpret_cast<const char*>(words), sizeof words));
}

// Hashing first gives both sides 32 bytes, so the comparison stays in bounds for texts of
// different lengths.
bool IsSameSecret(const QString& left, const QString& right) {
    return CRYPTO_memcmp(Sha256(left).constData(), Sha256(right).constData(), 32) == 0;
}

QString SignWithSecret(const QJsonObject& claims, const QString& secret) {
    const QString content = ContentOf({{"alg", "HS256"}, {"typ", "JWT"}}, claims);
    return content + u'.' + KeyedHash(content, secret);
}

std::optional<QJsonObject> VerifyWithSecret(const QString& token, const QString& secret) {
    // Everything after the second dot counts as the signature, so an extra section makes the check
    // fail. The header's "alg" is not consulted.
    if (!IsSameSecret(token.section(u'.', 2), KeyedHash(token.section(u'.', 0, 1), secret)))
        return std::nullopt;
    const QByteArray payload = token.section(u'.', 1, 1).toLatin1();
    return QJsonDocument::fromJson(QByteArray::fromBase64(payload, QByteArray::Base64UrlEncoding)).object();
}

QString SignWithKey(const QJsonObject& claims, bool isForged) {
    const QString content = ContentOf({{"alg", "RS256"}, {"typ", "JWT"}, {"kid", KeyId()}}, claims);
    // The extra byte is signed but not put into the token, so the signature does not fit the
    // content.
    return content + u'.' + RsaSignature(content.toLatin1() + (isForged ? "x" : ""));
}

QJsonObject PublicKey() {
    return {{"kty", "RSA"},
            {"use", "sig"},
            {"alg", "RS256"},
            {"kid", KeyId()},
            {"n", KeyParameter(OSSL_PKEY_PARAM_RSA_N)},
            {"e", KeyParameter(OSSL_PKEY_PARAM_RSA_E)}};
}

} // namespace DevHub::Jwt
