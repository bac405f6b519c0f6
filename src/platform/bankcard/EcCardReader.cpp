#include "platform/bankcard/EcCardReader.h"

#include "foundation/logging/Log.h"
#include "platform/bankcard/BankCardReaderExceptions.h"
#include "platform/emv/CreditCard.h"

#include <QRegularExpression>

namespace Korvid {

EcCardReader::EcCardReader(std::shared_ptr<IMultiCardReaderInterface> readers,
                           std::shared_ptr<const IDateTimeService> clock, IbanGenerator ibanGenerator)
    : readers_(std::move(readers)),
      clock_(std::move(clock)),
      transiver_(std::make_shared<SmartCardTransiver>(readers_)),
      ibanGenerator_(std::move(ibanGenerator)) {}

void EcCardReader::ConnectToCardEvents() {
    // The handlers run on the readers' thread; ending their subscriptions, at a stop or at this object's end, waits for
    // one that runs, so `this` is there for as long as it forwards.
    subscriptions_.push_back(
        readers_->CardPutInField.Subscribe([this](uint8_t target) { CardInserted.Raise(target); }));
    subscriptions_.push_back(
        readers_->CardRemovedFromField.Subscribe([this](uint8_t target) { CardRemoved.Raise(target); }));
    subscriptions_.push_back(
        readers_->ReadersWatched.Subscribe([this](bool watched) { ReadersWatched.Raise(watched); }));
}

Task<> EcCardReader::StartAsync() {
    if (isStarted_)
        co_return;
    ConnectToCardEvents();
    std::exception_ptr failure;
    try {
        co_await readers_->InitAsync();
        // A service that has just started may not list its readers yet: one that it lists later is taken as it comes,
        // and until then the readers say that none is watched.
        if (readers_->ReadersInfo().empty())
            Log::LogInfo("No card reader is attached yet; one is taken as soon as the card service lists it.");
        co_await readers_->StartAllCardReaderAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        subscriptions_.clear();
        if (ExceptionAs<NoCardReaderPresentException>(failure))
            std::rethrow_exception(failure);
        throw NoCardReaderPresentException(failure);
    }
    isStarted_ = true;
}

Task<> EcCardReader::StopAsync() {
    if (!isStarted_)
        co_return;
    subscriptions_.clear();
    isStarted_ = false;
    co_await readers_->StopAllCardReaderAsync();
}

Task<CardInfo> EcCardReader::ReadCardInfoAsync(uint8_t cardReaderTargetId,
                                               std::vector<CardIssuerCountry> expectedCardIssuerCountries) {
    SmartCardReaderLib::CreditCard card(transiver_, cardReaderTargetId, 2);
    // The transaction date that a card asks for is the day on the device's clock.
    card.TerminalData = SmartCardReaderLib::ProcessingOptionsData([clock = clock_] { return clock->Now().Date(); });
    co_await card.ReadCreditCardInformationAsync();
    const EcCardTexts texts = tagsProcessor_.ProcessEcTags(card.Tags);
    QString iban = co_await ibanGenerator_.GenerateIbanAsync(std::move(expectedCardIssuerCountries),
                                                             texts.IssuerCountryCode, texts.CardNumber);
    co_return CardInfo{std::move(iban), ParseExpiryDate(texts.ExpiryDate, *clock_)};
}

DateTime EcCardReader::ParseExpiryDate(const QString& text, const IDateTimeService& clock) {
    static const QRegularExpression form(u"^20(\\d\\d)/(\\d\\d)/(\\d\\d)$"_s);
    const QRegularExpressionMatch match = form.match(text);
    const QDate date =
        match.hasMatch() ? QDate(2000 + match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                         : QDate();
    if (!date.isValid())
        throw FormatException(u"The card's expiry date is not a date: "_s + text);
    return clock.FromLocal(date);
}

} // namespace Korvid
