#include "framework/errors/Exception.h"
#include "platform/emv/ApduCommands.h"
#include "platform/emv/BerSplitter.h"
#include "platform/emv/CreditCard.h"
#include "platform/emv/TagExtensions.h"

namespace Korvid::SmartCardReaderLib {
namespace {

QByteArray Command(ApduCommands::Header header, uint8_t p1, uint8_t p2) {
    QByteArray command;
    command.append(static_cast<char>(header[0])).append(static_cast<char>(header[1]));
    command.append(static_cast<char>(p1)).append(static_cast<char>(p2));
    return command;
}

QByteArray WithData(QByteArray command, const QByteArray& data) {
    if (data.size() > 255)
        throw ArgumentException(u"The command data is longer than 255 bytes."_s);
    return command.append(static_cast<char>(data.size())).append(data);
}

QByteArray WithLe(QByteArray command, uint8_t le) {
    return command.append(static_cast<char>(le));
}

/// P1 P2 of GET DATA: the data object's tag, or 00 00 for a value that names none.
std::pair<uint8_t, uint8_t> GetDataTag(DataType dataType) {
    switch (dataType) {
    case DataType::ApplicationTransactionCounter:
        return {0x9F, 0x36};
    case DataType::PinTryCounter:
        return {0x9F, 0x17};
    case DataType::LastOnlineAtcRegister:
        return {0x9F, 0x13};
    case DataType::LogFormat:
        return {0x9F, 0x4F};
    }
    return {0x00, 0x00};
}

} // namespace

CreditCard::CreditCard(std::shared_ptr<CardTransceiver> nfc, uint8_t target, int32_t tailerSize)
    : TailerSize(tailerSize), TerminalData(&QDate::currentDate), nfc_(std::move(nfc)), target_(target) {}

ErrorType CreditCard::Trailer(const QByteArray& answer) const {
    return ProcessError(QByteArrayView(answer).last(TailerSize)).ErrorType;
}

QByteArrayView CreditCard::Payload(const QByteArray& answer) const {
    return QByteArrayView(answer).first(answer.size() - TailerSize);
}

Task<QByteArray> CreditCard::ReadFromCardAsync(QByteArray toSend, qsizetype bufferSize) {
    const auto fits = [bufferSize](QByteArray answer) {
        if (answer.size() > bufferSize)
            throw ArgumentException(u"The card's answer is larger than its receive buffer."_s);
        return answer;
    };
    QByteArray answer = fits(co_await nfc_->TransceiveAsync(target_, toSend));
    if (answer.size() == TailerSize) {
        const ProcessError status(answer);
        if (status.ErrorType == ErrorType::BytesStillAvailable)
            answer = fits(co_await nfc_->TransceiveAsync(
                target_, WithLe(Command(ApduCommands::GetBytesToRead, 0, 0), status.CorrectLegnthOrBytesAvailable)));
    }
    co_return answer;
}

Task<ErrorType> CreditCard::SelectAsync(QString correspondingApplicationIdentifier, QByteArray toSelect) {
    const QByteArray answer =
        co_await ReadFromCardAsync(WithLe(WithData(Command(ApduCommands::Select, 0x04, 0x00), toSelect), 0x00));
    if (answer.size() < TailerSize)
        co_return ErrorType::Unknown;
    if (answer.size() == TailerSize)
        co_return Trailer(answer);
    // A card that answers with its FCI has selected the file, whatever warning it adds.
    FillTagList(correspondingApplicationIdentifier, Tags, Payload(answer));
    co_return ErrorType::ProcessCompletedNormal;
}

Task<ErrorType> CreditCard::ReadRecordAsync(QString correspondingApplicationIdentifier, uint8_t sfi, uint8_t record,
                                            bool isLogEntry) {
    if (sfi > 31)
        co_return ErrorType::WrongParameterP1P2FunctionNotSupported;
    const QByteArray command = Command(ApduCommands::ReadRecord, record, static_cast<uint8_t>(sfi * 8 + 4));
    QByteArray answer = co_await ReadFromCardAsync(WithLe(command, 0x00));
    if (answer.size() == TailerSize) {
        const ProcessError status(answer);
        if (status.ErrorType != ErrorType::WrongLength)
            co_return status.ErrorType;
        answer = co_await ReadFromCardAsync(WithLe(command, status.CorrectLegnthOrBytesAvailable));
    }
    if (answer.size() < TailerSize)
        co_return ErrorType::Unknown;
    if (answer.size() == TailerSize)
        co_return Trailer(answer);
    if (isLogEntry)
        LogEntries.push_back(Payload(answer).toByteArray());
    else
        FillTagList(correspondingApplicationIdentifier, Tags, Payload(answer));
    co_return Trailer(answer);
}

Task<ErrorType> CreditCard::GetProcessingOptionsAsync(QString correspondingApplicationIdentifier, QByteArray pdolToSend,
                                                      std::shared_ptr<QByteArray> pdol) {
    const QByteArray answer = co_await ReadFromCardAsync(
        WithLe(WithData(Command(ApduCommands::GetProcessingOptions, 0x00, 0x00), pdolToSend), 0x00));
    if (answer.size() < TailerSize)
        co_return ErrorType::Unknown;
    if (answer.size() == TailerSize)
        co_return Trailer(answer);
    FillTagList(correspondingApplicationIdentifier, Tags, Payload(answer));
    if (pdol)
        *pdol = Payload(answer).toByteArray();
    co_return ErrorType::ProcessCompletedNormal;
}

Task<ErrorType> CreditCard::GetDataAsync(DataType dataType, QString correspondingApplicationIdentifier) {
    const auto [p1, p2] = GetDataTag(dataType);
    const QByteArray command = Command(ApduCommands::GetData, p1, p2);
    QByteArray answer = co_await ReadFromCardAsync(WithLe(command, 0x00));
    if (answer.size() < TailerSize)
        co_return ErrorType::Unknown;
    if (answer.size() == TailerSize) {
        const ProcessError status(answer);
        if (status.ErrorType != ErrorType::WrongLength)
            co_return status.ErrorType;
        answer = co_await ReadFromCardAsync(WithLe(command, status.CorrectLegnthOrBytesAvailable));
        if (answer.size() < TailerSize)
            co_return ErrorType::Unknown;
        if (const ErrorType repeated = Trailer(answer); repeated != ErrorType::ProcessCompletedNormal)
            co_return repeated;
    }
    FillTagList(correspondingApplicationIdentifier, Tags, Payload(answer));
    co_return Trailer(answer);
}

Task<ErrorType> CreditCard::RunSimpleCommandAsync(QByteArray toSend) {
    const QByteArray answer = co_await ReadFromCardAsync(toSend);
    if (answer.size() < TailerSize)
        co_return ErrorType::Unknown;
    co_return ProcessError(QByteArrayView(answer).first(TailerSize)).ErrorType;
}

void CreditCard::FillTagList(const QString& correspondingApplicationIdentifier, TagVector& tags, QByteArrayView span,
                             uint32_t parent) {
    if (span.isEmpty())
        return;
    for (const TagPtr& tag : BerSplitter(span).Tags) {
        if (IsTemplateOrConstructed(*tag))
            FillTagList(correspondingApplicationIdentifier, tag->Tags, tag->Data, tag->TagNumber);
        if (IsDol(*tag))
            DecodeDol(*tag);
        tag->Parent = parent;
        tag->CorrespondingApplicationIdentifier = correspondingApplicationIdentifier;
        tags.push_back(tag);
    }
}

void CreditCard::DecodeDol(Tag& tag) {
    const QByteArray& value = tag.Data;
    const auto byteAt = [&](qsizetype index) {
        if (index >= value.size())
            throw ArgumentOutOfRangeException(u"tag"_s, u"The data object list ends inside an entry."_s);
        return static_cast<uint8_t>(value[index]);
    };
    qsizetype i = 0;
    while (i < value.size()) {
        auto entry = std::make_shared<Tag>();
        if ((byteAt(i) & 0x1F) == 0x1F) {
            entry->TagNumber = (uint32_t(byteAt(i)) << 8) | byteAt(i + 1);
            i += 2;
        } else {
            entry->TagNumber = byteAt(i);
            i += 1;
        }
        entry->Data = QByteArray(1, static_cast<char>(byteAt(i)));
        i += 1;
        entry->Parent = tag.TagNumber;
        tag.Tags.push_back(entry);
    }
}

} // namespace Korvid::SmartCardReaderLib
