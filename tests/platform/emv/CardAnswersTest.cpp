#include "platform/emv/CreditCard.h"
#include "platform/emv/ProcessError.h"
#include "platform/emv/ProcessingOptionsData.h"
#include "platform/emv/TagExtensions.h"
#include "support/core/ExpectThrows.h"
#include "support/smartcard/CardImage.h"

#include <gtest/gtest.h>

namespace Korvid::SmartCardReaderLib {
namespace {

using Testing::Hex;

struct StatusCase {
    const char16_t* Status;
    ErrorType Kind;
    uint8_t Count;
};

class StatusWords : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusWords, AreClassifiedByKindWithTheirCount) {
    const ProcessError status(Hex(GetParam().Status));
    EXPECT_EQ(status.ErrorType, GetParam().Kind);
    EXPECT_EQ(status.CorrectLegnthOrBytesAvailable, GetParam().Count);
}

using enum ErrorType;
INSTANTIATE_TEST_SUITE_P(
    Kinds, StatusWords,
    testing::Values(StatusCase{u"90 00", ProcessCompletedNormal, 0}, StatusCase{u"90 01", Unknown, 0},
                    StatusCase{u"62 83", StateNonVolatileMemoryUnchangedSelectedFileInvalidated, 0},
                    StatusCase{u"62 00", ProcessCompletedWarning, 0},
                    StatusCase{u"63 C2", StateNonVolatileMemoryChanged, 2},
                    StatusCase{u"63 00", StateNonVolatileMemoryChangedAuthenticationFailed, 0},
                    StatusCase{u"63 81", StateNonVolatileMemoryChangedAuthenticationFailed, 1},
                    StatusCase{u"63 40", ProcessCompletedWarning, 0}, StatusCase{u"64 00", ProcessAbortedExecution, 0},
                    StatusCase{u"67 00", ProcessAbortedChecking, 0}, StatusCase{u"6E 00", ProcessAbortedChecking, 0},
                    StatusCase{u"6A 84", ProcessAbortedChecking, 0},
                    StatusCase{u"69 83", CommandNotAllowedAuthenticationMethodBlocked, 0},
                    StatusCase{u"69 85", CommandNotAllowedConditionsNotSatisfied, 0},
                    StatusCase{u"6A 82", WrongParameterP1P2FileNotFound, 0},
                    StatusCase{u"6A 88", ReferenceDataNotFound, 0}, StatusCase{u"61 1A", BytesStillAvailable, 26},
                    StatusCase{u"6C 1C", WrongLength, 28},
                    StatusCase{u"6D 00", InstructionCodeNotSupportedOrInvalid, 0}, StatusCase{u"90", Unknown, 0},
                    StatusCase{u"90 00 6A 82", ProcessCompletedNormal, 0}));

QByteArray Build(const char16_t* pdolValue, QDate today = QDate(2025, 3, 5)) {
    Tag pdol(0x9F38, Hex(pdolValue));
    CreditCard::DecodeDol(pdol);
    return ProcessingOptionsData([today] { return today; }, [](int count) { return QByteArray(count + 3, '\x5C'); })
        .Build(&pdol);
}

struct PdolCase {
    const char16_t* Pdol;
    const char16_t* CommandData;
};

class ProcessingOptions : public testing::TestWithParam<PdolCase> {};

TEST_P(ProcessingOptions, AnswerEachRequestedObjectInListOrder) {
    EXPECT_EQ(Build(GetParam().Pdol).toHex(' '), Hex(GetParam().CommandData).toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ProcessingOptions,
    testing::Values(PdolCase{u"9F 35 01", u"83 01 23"}, PdolCase{u"9F 33 02", u"83 02 E0 F8"},
                    PdolCase{u"9F 1A 03", u"83 03 02 50 00"}, PdolCase{u"9F 40 05", u"83 05 FF 80 F0 F0 FF"},
                    // An unknown object stays zero; the random bytes are cut to the length asked for.
                    PdolCase{u"9F 03 02 9F 37 04", u"83 06 00 00 5C 5C 5C 5C"},
                    PdolCase{u"9F 66 04 9F 02 06 9F 03 06 9F 1A 02 95 05 5F 2A 02 9A 03 9C 01 9F 37 04",
                             u"83 21 B6 20 C0 00 00 00 00 00 00 01 00 00 00 00 00 00 02 50 00 00 00 00 00 09 78 "
                             u"25 03 05 00 5C 5C 5C 5C"}));

TEST(ProcessingOptionsTest, WithoutListTheDataIsAnEmptyTemplate) {
    EXPECT_EQ(ProcessingOptionsData(nullptr, nullptr).Build(nullptr), Hex(u"83 00"));
    EXPECT_EQ(Build(u"9A 03", QDate(2009, 12, 31)), Hex(u"83 03 09 12 31"));
}

TEST(ProcessingOptionsTest, TheTransactionDateIsTheDayOnWhichTheAnswerIsBuilt) {
    QDate today(2025, 12, 31);
    const ProcessingOptionsData terminal([&today] { return today; }, nullptr);
    Tag pdol(0x9F38, Hex(u"9A 03"));
    CreditCard::DecodeDol(pdol);
    EXPECT_EQ(terminal.Build(&pdol), Hex(u"83 03 25 12 31"));
    today = QDate(2026, 1, 1);
    EXPECT_EQ(terminal.Build(&pdol), Hex(u"83 03 26 01 01"));
}

TEST(ProcessingOptionsTest, RejectsRequestsThatTheTerminalCannotFill) {
    EXPECT_THROWS(Build(u"9F 33 04"), Exception, "Not enough data");
    EXPECT_THROWS(Build(u"9F 35 02"), Exception, "Not enough data");
    // 200 and 100 bytes wrap the one-byte size to 44, which the values do not fit.
    EXPECT_THROW(Build(u"9F 02 C8 9F 37 64"), ArgumentOutOfRangeException);
}

TEST(NumberHelperTest, PacksAndUnpacksBcd) {
    EXPECT_EQ(NumberHelper::Dec2Bcd(99), 0x99);
    EXPECT_EQ(NumberHelper::Dec2Bcd(7), 0x07);
    for (int outside : {100, -1})
        EXPECT_THROWS(NumberHelper::Dec2Bcd(outside), ArgumentOutOfRangeException, "Value must be between 0-99.");
    EXPECT_EQ(NumberHelper::Bcd2Dec(uint8_t(0x47)), 47);
    EXPECT_EQ(NumberHelper::Bcd2Dec(uint8_t(0x1A)), 20);
    EXPECT_EQ(NumberHelper::Bcd2Dec(Hex(u"20 25")), 2025);
    EXPECT_EQ(NumberHelper::Bcd2Dec(QByteArray()), 0);
}

} // namespace
} // namespace Korvid::SmartCardReaderLib
