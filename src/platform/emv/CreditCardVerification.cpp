#include "framework/errors/Exception.h"
#include "platform/emv/ApduCommands.h"
#include "platform/emv/CreditCard.h"

namespace Korvid::SmartCardReaderLib {
namespace {

constexpr qsizetype PinBlockSize = 8;

QByteArray Header(ApduCommands::Header header, uint8_t p1, uint8_t p2) {
    QByteArray command;
    for (uint8_t byte : {header[0], header[1], p1, p2})
        command.append(static_cast<char>(byte));
    return command;
}

/// EMV's plaintext PIN block: control 2, the digit count, the digits, filled with F to eight bytes.
QByteArray PlaintextPinBlock(const QByteArray& digits) {
    QByteArray nibbles(2 * PinBlockSize, '\x0F');
    nibbles[0] = 0x2;
    nibbles[1] = static_cast<char>(digits.size());
    for (qsizetype i = 0; i < digits.size(); ++i)
        nibbles[2 + i] = static_cast<char>(digits[i] & 0x0F);
    QByteArray block(PinBlockSize, '\0');
    for (qsizetype i = 0; i < PinBlockSize; ++i)
        block[i] = static_cast<char>((nibbles[2 * i] << 4) | nibbles[2 * i + 1]);
    return block;
}

} // namespace

Task<ErrorType> CreditCard::GetChallengeAsync(std::shared_ptr<QByteArray> unpredictableNumber) {
    if (!unpredictableNumber || unpredictableNumber->size() < 8)
        throw ArgumentOutOfRangeException(u"unpredictableNumber"_s, u"Data has to be at least 8 bytes long."_s);
    const QByteArray answer =
        co_await ReadFromCardAsync(Header(ApduCommands::GetChallenge, 0, 0).append('\0'), unpredictableNumber->size());
    unpredictableNumber->replace(0, answer.size(), answer);
    if (answer.size() < TailerSize)
        co_return ErrorType::Unknown;
    co_return Trailer(answer);
}

Task<ErrorType> CreditCard::VerifyPinAsync(QByteArray pindigits) {
    if (pindigits.size() < 4 || pindigits.size() > 12)
        throw ArgumentOutOfRangeException(u"pindigits"_s, u"Data can only be between 4 and 12 digits"_s);
    const QByteArray block = PlaintextPinBlock(pindigits);
    co_return co_await RunSimpleCommandAsync(
        Header(ApduCommands::Verify, 0x00, 0x80).append(static_cast<char>(block.size())).append(block));
}

Task<int32_t> CreditCard::GetPinTriesAsync() {
    const QByteArray answer = co_await ReadFromCardAsync(Header(ApduCommands::Verify, 0x00, 0x00).append('\0'));
    if (answer.size() != TailerSize)
        co_return -1;
    const ProcessError status(answer);
    if (status.ErrorType == ErrorType::StateNonVolatileMemoryChanged ||
        status.ErrorType == ErrorType::StateNonVolatileMemoryChangedAuthenticationFailed)
        co_return status.CorrectLegnthOrBytesAvailable;
    co_return -1;
}

Task<ErrorType> CreditCard::ProcessExternalAuthenticationAsync(QByteArray issuerAuthenticationData) {
    if (issuerAuthenticationData.size() < 8 || issuerAuthenticationData.size() > 16)
        throw ArgumentOutOfRangeException(u"issuerAuthenticationData"_s,
                                          u"Data needs to be more than 8 and less than 16 bytes length"_s);
    co_return co_await RunSimpleCommandAsync(Header(ApduCommands::ExternalAuthenticate, 0, 0)
                                                 .append(static_cast<char>(issuerAuthenticationData.size()))
                                                 .append(issuerAuthenticationData));
}

} // namespace Korvid::SmartCardReaderLib
