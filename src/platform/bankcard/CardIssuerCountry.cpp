/*
 * Translates between the issuer country codes stored on cards and the enum, and builds the
 * messages of several bank-card errors. Both directions compare against the same two code
 * constants, so Switzerland, which has none, ends in the not-supported error. The masking function
 * serves the error for an unusable card number.
 */
#include "platform/bankcard/BankCardReaderExceptions.h"

namespace Korvid {
namespace {

const QString GermanyCode = u"0280"_s;
const QString AustriaCode = u"0040"_s;

QString CountryName(CardIssuerCountry country) {
    switch (country) {
    case CardIssuerCountry::Germany:
        return u"Germany"_s;
    case CardIssuerCountry::Austria:
        return u"Austria"_s;
    case CardIssuerCountry::Switzerland:
        return u"Switzerland"_s;
    }
    // Reached only by a value outside the enumerators, which then appears as its number: 7 gives
    // "7".
    return QString::number(int(country));
}

} // namespace

QString ToIssuerCountryCoder(CardIssuerCountry country) {
    switch (country) {
    case CardIssuerCountry::Germany:
        return GermanyCode;
    case CardIssuerCountry::Austria:
        return AustriaCode;
    case CardIssuerCountry::Switzerland:
        break;
    }
    throw CardIssuerCountryNotSupportedException(country);
}

CardIssuerCountry ToCardIssuerCountry(const QString& issuerCountryCode) {
    if (issuerCountryCode == GermanyCode)
        return CardIssuerCountry::Germany;
    if (issuerCountryCode == AustriaCode)
        return CardIssuerCountry::Austria;
    throw CardIssuerCountryNotSupportedException(issuerCountryCode);
}

// Sixteen characters keep 6 and 4 around six stars. With ten or fewer the two shown ends would
// cover the whole text, so everything is starred.
QString MaskCardNumber(const QString& cardNumber) {
    constexpr qsizetype Shown = 6 + 4;
    if (cardNumber.size() <= Shown)
        return QString(cardNumber.size(), u'*');
    return cardNumber.left(6) + QString(cardNumber.size() - Shown, u'*') + cardNumber.right(4);
}

// The reason may quote the card number, so its whole occurrences there are masked too. An empty
// number skips this, as replacing an empty text would insert at every position.
InvalidePanTagException::InvalidePanTagException(const QString& panTag, const QString& reason)
    : BankCardReaderException(u"Invalid Pan Tag = "_s + MaskCardNumber(panTag) + u", because "_s +
                              (panTag.isEmpty() ? reason : QString(reason).replace(panTag, MaskCardNumber(panTag))) +
                              u"!"_s) {}

// The base is initialised before the member, so the message is built before the code is moved
// away.
CardIssuerCountryNotExpectedException::CardIssuerCountryNotExpectedException(QString countryCode)
    : BankCardReaderException(u"Card issuer country code "_s + countryCode + u" is not expected"_s),
      CardIssuerCountryCode(std::move(countryCode)) {}

CardIssuerCountryNotSupportedException::CardIssuerCountryNotSupportedException(QString countryCode)
    : Exception(u"Card issuer country code "_s + countryCode + u" is not supported"_s),
      CardIssuerCountryCode(std::move(countryCode)) {}

// Only the enum member is set here; CardIssuerCountryCode stays empty.
CardIssuerCountryNotSupportedException::CardIssuerCountryNotSupportedException(Korvid::CardIssuerCountry country)
    : Exception(u"Card issuer cardIssuerCountry "_s + CountryName(country) + u" is not supported"_s),
      CardIssuerCountry(country) {}

} // namespace Korvid
