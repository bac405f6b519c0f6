#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "platform/emv/CardTransceiver.h"
#include "platform/emv/ProcessError.h"
#include "platform/emv/ProcessingOptionsData.h"
#include "platform/emv/Tag.h"

#include <memory>

namespace Korvid::SmartCardReaderLib {

/// The data object that GET DATA asks for.
enum class DataType : int32_t {
    ApplicationTransactionCounter = 0,
    PinTryCounter = 1,
    LastOnlineAtcRegister = 2,
    LogFormat = 3
};

/// Reads what an EMV payment card gives away without a PIN: its applications, their records and the transaction log,
/// as a tree of tags. One object serves one card read, driven by one caller, which awaits each step; it runs on that
/// caller's thread and keeps the transceiver alive.
class CreditCard : public LifetimeBound {
public:
    /// The receive buffer of every command but GET CHALLENGE: 256 data bytes, the status word and two spare.
    static constexpr qsizetype MaxBufferSize = 260;

    CreditCard(std::shared_ptr<CardTransceiver> nfc, uint8_t target, int32_t tailerSize = 3);

    int32_t TailerSize;
    TagVector Tags;
    std::vector<QByteArray> LogEntries;
    /// The terminal data answered to a card's PDOL; the local date and random bytes can be replaced for tests.
    ProcessingOptionsData TerminalData;

    /// Fills Tags and LogEntries; status words steer the read but never end it.
    Task<> ReadCreditCardInformationAsync();

    // Single commands. Each returns the kind of the card's status word; see the source for the few that do not.
    /// One exchange, with GET RESPONSE once after a bare 61xx; an answer larger than `bufferSize` throws.
    Task<QByteArray> ReadFromCardAsync(QByteArray toSend, qsizetype bufferSize = MaxBufferSize);
    Task<ErrorType> SelectAsync(QString correspondingApplicationIdentifier, QByteArray toSelect);
    Task<ErrorType> ReadRecordAsync(QString correspondingApplicationIdentifier, uint8_t sfi, uint8_t record,
                                    bool isLogEntry = false);
    /// `pdol`, when given, receives a copy of the answer's data.
    Task<ErrorType> GetProcessingOptionsAsync(QString correspondingApplicationIdentifier, QByteArray pdolToSend,
                                              std::shared_ptr<QByteArray> pdol = nullptr);
    Task<ErrorType> GetDataAsync(DataType dataType, QString correspondingApplicationIdentifier);
    Task<ErrorType> RunSimpleCommandAsync(QByteArray toSend);

    // Cardholder verification and issuer authentication; the card read uses none of them.
    /// Writes the card's answer, challenge and status word, into `unpredictableNumber` of at least 8 bytes.
    Task<ErrorType> GetChallengeAsync(std::shared_ptr<QByteArray> unpredictableNumber);
    /// A plaintext PIN of 4 to 12 digits, one digit value per byte.
    Task<ErrorType> VerifyPinAsync(QByteArray pindigits);
    /// The tries left, or -1 when the card does not tell.
    Task<int32_t> GetPinTriesAsync();
    Task<ErrorType> ProcessExternalAuthenticationAsync(QByteArray issuerAuthenticationData);

    /// Files one answer or value into `tags`, nesting templates and data object lists.
    static void FillTagList(const QString& correspondingApplicationIdentifier, TagVector& tags, QByteArrayView span,
                            uint32_t parent = 0);
    static void DecodeDol(Tag& tag);

private:
    Task<bool> FillTagsAsync(QString correspondingApplicationIdentifier);
    Task<> FillTagsFromFileControlInformation_FCI_TemplateAsync(QString correspondingApplicationIdentifier);
    Task<> FillTagsFromAllTemplateAEFDataAsync(TagVector appTemplates);
    Task<> FillTagsFromTemplateAEFDataAsync(TagPtr app);
    Task<> ReadRecordsAsync(QString identifier, TagPtr applicationFileLocator);
    Task<> ReadLogEntriesAsync(uint8_t sfi, uint8_t numberOfRecords);

    /// The status word of an answer of at least TailerSize bytes.
    ErrorType Trailer(const QByteArray& answer) const;
    QByteArrayView Payload(const QByteArray& answer) const;

    std::shared_ptr<CardTransceiver> nfc_;
    bool alreadyReadSfi_ = false;
    uint8_t target_;
};

} // namespace Korvid::SmartCardReaderLib
