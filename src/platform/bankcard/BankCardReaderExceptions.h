#pragma once

#include "framework/errors/Exception.h"
#include "platform/bankcard/CardInfo.h"

namespace Korvid {

/// The base of the errors of a bank-card reading.
class BankCardReaderException : public Exception {
public:
    explicit BankCardReaderException(QString message = {}, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)) {}
};

/// The readers did not start: none is attached, or the error that stopped their start is the inner one, whose
/// message this one repeats.
class NoCardReaderPresentException : public BankCardReaderException {
public:
    NoCardReaderPresentException() : BankCardReaderException(u"No card reader is attached."_s) {}
    explicit NoCardReaderPresentException(const std::exception_ptr& cause)
        : BankCardReaderException(u"The card readers could not be started: "_s + MessageOf(cause), cause) {}
};

class CouldNotReadCardDataException : public BankCardReaderException {
public:
    CouldNotReadCardDataException() : BankCardReaderException(u"The card gave no data."_s) {}
};

class CouldNotFindAnyApplicationOnTheCardException : public BankCardReaderException {
public:
    CouldNotFindAnyApplicationOnTheCardException()
        : BankCardReaderException(u"The card holds no payment application."_s) {}
};

/// The inner error is the one of reading the file.
class CouldNotFindTheBlzFileException : public BankCardReaderException {
public:
    explicit CouldNotFindTheBlzFileException(const std::exception_ptr& cause)
        : BankCardReaderException(u"The bank-code file could not be read: "_s + MessageOf(cause), cause) {}
};

/// Names the missing tag.
class MissingTagException : public BankCardReaderException {
public:
    using BankCardReaderException::BankCardReaderException;
};

/// A card number that yields no account. Its message shows only the first six and last four characters of the card
/// number, as error logs leave the device with diagnostic reports.
class InvalidePanTagException : public BankCardReaderException {
public:
    InvalidePanTagException(const QString& panTag, const QString& reason);
};

/// All but the first six and the last four characters as "*".
QString MaskCardNumber(const QString& cardNumber);

class CardIssuerCountryNotExpectedException : public BankCardReaderException {
public:
    explicit CardIssuerCountryNotExpectedException(QString countryCode);
    const QString CardIssuerCountryCode;
};

/// Not a bank-card reading error: the country tables raise it for any caller.
class CardIssuerCountryNotSupportedException : public Exception {
public:
    explicit CardIssuerCountryNotSupportedException(QString countryCode);
    explicit CardIssuerCountryNotSupportedException(CardIssuerCountry country);
    const QString CardIssuerCountryCode;
    const std::optional<Korvid::CardIssuerCountry> CardIssuerCountry;
};

} // namespace Korvid
