#include "platform/emv/CreditCard.h"

#include "framework/errors/Exception.h"
#include "platform/emv/TagExtensions.h"
#include "platform/emv/TagNumberType.h"

namespace Korvid::SmartCardReaderLib {
namespace {

const QByteArray RootDirectory1 = "1PAY.SYS.DDF01"_ba;
const QByteArray RootDirectory2 = "2PAY.SYS.DDF01"_ba;

/// The Application File Locator of one processing-options answer in format 2 (77); format 1 (80) carries none here.
TagPtr ApplicationFileLocator(const QByteArray& answerData) {
    TagVector answer;
    CreditCard::FillTagList({}, answer, answerData);
    const TagVector templates = Tag::SearchTag(answer, TagNumberType::ResponseMessageTemplateFormat2);
    if (templates.empty())
        return nullptr;
    for (const TagPtr& child : templates.front()->Tags)
        if (child->TagNumber == TagNumberType::ApplicationFileLocator_AFL)
            return child;
    return nullptr;
}

} // namespace

Task<> CreditCard::ReadCreditCardInformationAsync() {
    QString directory = QString::fromLatin1(RootDirectory2);
    ErrorType selected = co_await SelectAsync(directory, RootDirectory2);
    if (selected != ErrorType::ProcessCompletedNormal) {
        directory = QString::fromLatin1(RootDirectory1);
        selected = co_await SelectAsync(directory, RootDirectory1);
    }
    if (selected == ErrorType::ProcessCompletedNormal && !co_await FillTagsAsync(directory)) {
        alreadyReadSfi_ = false;
        co_await FillTagsAsync(directory);
    }
    const TagVector logEntries = Tag::SearchTag(Tags, TagNumberType::LogEntry);
    if (!logEntries.empty()) {
        const QByteArray& entry = logEntries.front()->Data;
        if (entry.size() < 2)
            throw ArgumentOutOfRangeException(u"Tags"_s, u"The log entry needs two bytes."_s);
        co_await ReadLogEntriesAsync(static_cast<uint8_t>(entry[0]), static_cast<uint8_t>(entry[1]));
    }
}

Task<bool> CreditCard::FillTagsAsync(QString correspondingApplicationIdentifier) {
    const TagVector templates = Tag::SearchTag(Tags, TagNumberType::ApplicationTemplate);
    if (!templates.empty()) {
        co_await FillTagsFromAllTemplateAEFDataAsync(templates);
        co_return true;
    }
    co_await FillTagsFromFileControlInformation_FCI_TemplateAsync(correspondingApplicationIdentifier);
    co_return false;
}

Task<> CreditCard::FillTagsFromFileControlInformation_FCI_TemplateAsync(QString correspondingApplicationIdentifier) {
    const TagVector sfiTags = Tag::SearchTag(Tags, TagNumberType::ShortFileIdentifier_SFI);
    if (sfiTags.empty())
        co_return;
    if (sfiTags.front()->Data.isEmpty())
        throw ArgumentOutOfRangeException(u"Tags"_s, u"The directory's short file identifier is empty."_s);
    const auto sfi = static_cast<uint8_t>(sfiTags.front()->Data[0]);
    for (uint8_t record = 1; record <= 9; ++record)
        co_await ReadRecordAsync(correspondingApplicationIdentifier, sfi, record);
    alreadyReadSfi_ = true;
}

Task<> CreditCard::FillTagsFromAllTemplateAEFDataAsync(TagVector appTemplates) {
    for (const TagPtr& app : appTemplates)
        co_await FillTagsFromTemplateAEFDataAsync(app);
}

Task<> CreditCard::FillTagsFromTemplateAEFDataAsync(TagPtr app) {
    const TagPtr adf = GetApplicationDedicatedFile_ADF_NameTag(*app);
    const QString identifier = HyphenatedHex(adf->Data);
    const ErrorType selected = co_await SelectAsync(identifier, adf->Data);
    for (DataType dataType : {DataType::ApplicationTransactionCounter, DataType::LastOnlineAtcRegister,
                              DataType::LogFormat, DataType::PinTryCounter})
        co_await GetDataAsync(dataType, identifier);
    if (selected != ErrorType::ProcessCompletedNormal)
        co_return;

    const TagPtr pdol = GetFirst_PDOL_ProcessingOptionsDataObjectList_Tag_From_FileControlInformation_FCI_Tags(
        GetAll_FileControlTemplates_ThatContainPropertaryTemplates_ForThisApplicationIdentifier(Tags, adf->Data));
    auto answer = std::make_shared<QByteArray>();
    const ErrorType processed = co_await GetProcessingOptionsAsync(identifier, TerminalData.Build(pdol.get()), answer);
    // Each application's records are those its own answer locates, not those of an application read before it.
    const TagPtr locator = processed == ErrorType::ProcessCompletedNormal ? ApplicationFileLocator(*answer) : nullptr;
    if (locator) {
        co_await ReadRecordsAsync(identifier, locator);
        alreadyReadSfi_ = true;
    } else if (!alreadyReadSfi_) {
        for (uint8_t record = 1; record <= 4; ++record)
            for (uint8_t sfi = 1; sfi <= 19; ++sfi)
                co_await ReadRecordAsync(identifier, sfi, record);
        alreadyReadSfi_ = true;
    }
}

Task<> CreditCard::ReadRecordsAsync(QString identifier, TagPtr applicationFileLocator) {
    const QByteArray& value = applicationFileLocator->Data;
    for (qsizetype i = 0; i + 4 <= value.size(); i += 4) {
        const ApplicationDataDetail entry{static_cast<uint8_t>(uint8_t(value[i]) >> 3), uint8_t(value[i + 1]),
                                          uint8_t(value[i + 2]), uint8_t(value[i + 3])};
        for (int record = entry.Start; record <= entry.End; ++record)
            co_await ReadRecordAsync(identifier, entry.Sfi, static_cast<uint8_t>(record));
    }
}

Task<> CreditCard::ReadLogEntriesAsync(uint8_t sfi, uint8_t numberOfRecords) {
    for (int record = 1; record <= numberOfRecords; ++record)
        co_await ReadRecordAsync({}, sfi, static_cast<uint8_t>(record), true);
}

} // namespace Korvid::SmartCardReaderLib
