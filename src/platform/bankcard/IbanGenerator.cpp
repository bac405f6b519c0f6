/*
 * Turns a card number into a German IBAN in three steps: it checks the issuer country and the
 * digits, looks up the bank code by the institution number in the embedded file, and assembles the
 * IBAN with its check digits. The file's records are cached for the process and shared by all
 * generators under a mutex.
 */
#include "platform/bankcard/IbanGenerator.h"

#include "foundation/streams/EmbeddedResourceUtility.h"
#include "platform/bankcard/BankCardReaderExceptions.h"

#include <QHash>

#include <algorithm>
#include <mutex>

namespace Korvid {
namespace {

const QString GermanyCountryCode = u"DE"_s;
const QStringList SupportedCardIssuerCountryCodes{ToIssuerCountryCoder(CardIssuerCountry::Germany)};

/// The records of a bank-code file, read once per process; a file that cannot be read is tried again next time.
const QStringList& BlzFileLines(const QString& resource) {
    static std::mutex mutex;
    static QHash<QString, QStringList> files;
    // Held during the read too, so that callers arriving together wait for one read instead of
    // each starting their own.
    const std::scoped_lock lock(mutex);
    if (const auto known = files.constFind(resource); known != files.cend())
        return *known;
    QString text;
    try {
        text = EmbeddedResourceUtility::ReadEmbeddedResource(resource);
    } catch (const Exception&) {
        throw CouldNotFindTheBlzFileException(std::current_exception());
    }
    return *files.insert(resource, text.split(u"\r\n"_s, Qt::SkipEmptyParts));
}

// Works digit by digit, because the 24 digits passed in are too many for a 64-bit integer. The
// remainder is at most 96, so no step exceeds 969. Expects digits only.
int Mod97(const QString& digits) {
    int remainder = 0;
    for (QChar digit : digits)
        remainder = (remainder * 10 + digit.digitValue()) % 97;
    return remainder;
}

} // namespace

Task<QString> IbanGenerator::GenerateIbanAsync(std::vector<CardIssuerCountry> expectedCardIssuerCountries,
                                               QString issuerCountryCode, QString panCardTagValue) const {
    const CardIssuerCountry country = ToCardIssuerCountry(issuerCountryCode);
    // An empty list of expected countries refuses every card.
    if (std::ranges::find(expectedCardIssuerCountries, country) == expectedCardIssuerCountries.end())
        throw CardIssuerCountryNotExpectedException(issuerCountryCode);
    // A known and expected country can still lack IBAN support: "0040" for Austria passes the
    // checks above and fails here.
    if (!SupportedCardIssuerCountryCodes.contains(issuerCountryCode))
        throw CardIssuerCountryNotSupportedException(issuerCountryCode);
    // The card's number is packed BCD, which does not keep a damaged card from holding other nibbles: an account
    // number with a letter in it would give an IBAN that looks right and is not.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // The account ends at index 17, hence 18 characters; the length is tested first because
    // `first(18)` requires it. Characters after these are not checked.
    if (panCardTagValue.size() < 18 || !std::ranges::all_of(QStringView(panCardTagValue).first(18), isDigit))
        throw InvalidePanTagException(panCardTagValue, u"panCardTagValue = "_s + panCardTagValue + u" is unusable"_s);
    // From "672012345678901234" the institution is "01234" and the account "5678901234".
    co_return GenerateIban(FindBlz(panCardTagValue), panCardTagValue.mid(8, 10));
}

QString IbanGenerator::FindBlz(const QString& cardNumber) const {
    const QString institution = cardNumber.mid(3, 5);
    // Records have fixed columns: the bank code at 0 to 7, a mark at 8 that must be "1", the
    // institution number at 134 to 138. A record too short for these never matches, and the first
    // match wins.
    for (const QString& record : BlzFileLines(blzResource_))
        if (QStringView(record).mid(134, 5) == institution && QStringView(record).mid(8, 1) == u"1")
            return record.left(8);
    throw InvalidePanTagException(
        cardNumber, u"Can't find corresponding back in the BLZ.txt file. BankIdentificationNumber = "_s + institution);
}

QString IbanGenerator::GenerateIban(const QString& blz, const QString& accountNumber) {
    const QString account = blz.rightJustified(8, u'0') + accountNumber.rightJustified(10, u'0');
    QString countryDigits;
    // Letters count from A = 10, so "DE" becomes "1314".
    for (QChar letter : GermanyCountryCode)
        countryDigits += QString::number(letter.unicode() - 55);
    // Bank code 10000000 with account 1 leaves 48, so the check digits are 50 and the IBAN is
    // DE50100000000000000001. The result lies between 2 and 98, hence the padding to two digits.
    const int check = 98 - Mod97(account + countryDigits + u"00"_s);
    return GermanyCountryCode + QString::number(check).rightJustified(2, u'0') + account;
}

} // namespace Korvid
