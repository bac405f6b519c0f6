/*
 * Reduces the flat list of tags read from a card to the three texts of one application. It finds
 * the application templates, chooses one by its priority indicator, and uses that application's
 * name to pick the matching country, number and expiry tags. EcCardReader passes the results on to
 * the IBAN generator and the expiry-date parser.
 */
#include "platform/bankcard/EcCardTagsProcessor.h"

#include "platform/bankcard/BankCardReaderExceptions.h"
#include "platform/emv/TagExtensions.h"
#include "platform/emv/TagNumberType.h"

#include <algorithm>

namespace Korvid {
namespace {

using namespace SmartCardReaderLib;

// Several applications can carry the same tag number, so the owner must match as well. The first
// match wins; `name` serves only the error.
QString TextOfApplication(const TagVector& tags, uint32_t number, const QString& application, const QString& name) {
    for (const TagPtr& tag : Tag::SearchTag(tags, number))
        if (tag->CorrespondingApplicationIdentifier == application)
            return TagDetails(*tag).ToString();
    throw MissingTagException(name);
}

} // namespace

EcCardTexts EcCardTagsProcessor::ProcessEcTags(const TagVector& rawEcCardTags) const {
    if (rawEcCardTags.empty())
        throw CouldNotReadCardDataException();
    const TagVector templates = GetApplicationTemplates(rawEcCardTags);
    if (templates.empty())
        throw CouldNotFindAnyApplicationOnTheCardException();

    const auto priority = [](const TagPtr& application) {
        // Without an indicator the tag is a default made for this call, so it is held here.
        const TagPtr indicator = GetApplicationPriorityIndicatorTag(*application);
        const QByteArray& value = indicator->Data;
        // Checked before the first byte is read below.
        if (value.isEmpty())
            throw ArgumentOutOfRangeException(u"rawEcCardTags"_s, u"An application priority holds no byte."_s);
        // Unsigned, so that a byte of 0x80 compares as 128 and not as a negative number.
        return static_cast<uint8_t>(value[0]);
    };
    // The first of the highest priority wins.
    TagPtr chosen = templates.front();
    // The first template is compared with itself, so even a single application has its indicator
    // checked.
    for (const TagPtr& application : templates)
        if (priority(application) > priority(chosen))
            chosen = application;

    const QString application = TagDetails(*GetApplicationDedicatedFile_ADF_NameTag(*chosen)).ToString();
    EcCardTexts texts;
    // The lookups run in this order, so with several tags missing the error names the first of
    // them.
    texts.IssuerCountryCode =
        TextOfApplication(rawEcCardTags, TagNumberType::IssuerCountryCode, application, u"IssuerCountryCode"_s);
    texts.CardNumber = TextOfApplication(rawEcCardTags, TagNumberType::ApplicationPrimaryAccountNumber_PAN, application,
                                         u"ApplicationPrimaryAccountNumber_PAN"_s);
    texts.ExpiryDate = TextOfApplication(rawEcCardTags, TagNumberType::ApplicationExpirationDate, application,
                                         u"ApplicationExpirationDate"_s);
    return texts;
}

} // namespace Korvid
