/*
 * Pins the message prefixes, causes and base types of the error classes, some read through
 * exception pointers and some directly.
 */
#include "foundation/errors/DataExceptions.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/errors/MediaFileNotFoundException.h"
#include "foundation/errors/SynchronizationException.h"
#include "foundation/errors/TemplateExceptions.h"
#include "foundation/errors/UserNullException.h"
#include "support/core/ExpectThrows.h"

namespace Korvid {
namespace {

TEST(ExceptionTypes, NameTheirLayerOnceAndKeepTheCause) {
    const auto cause = std::make_exception_ptr(IOException("disk"));
    const auto violation = std::make_exception_ptr(ConstraintViolationException::New("x", cause));
    ASSERT_TRUE(ExceptionAs<DatabaseException>(violation));
    EXPECT_EQ(MessageOf(violation), "Constraint Violation: x");
    // Exception pointers are equal only if they refer to the same exception object, so the cause
    // must be kept itself.
    EXPECT_EQ(ExceptionAs<Exception>(violation)->InnerException(), cause);
    EXPECT_FALSE(ExceptionAs<DatabaseException>(std::make_exception_ptr(CorruptDatabaseException::New("x"))));

    using enum SynchronizationException::DurationAssessment;
    // The constructor takes the text as it is, while New puts the prefix in front, and without an
    // assessment of its own the error counts as Temporary.
    EXPECT_EQ(SynchronizationException(Permanent, "m").Message(), "m");
    EXPECT_EQ(SynchronizationException::New("m").Message(), "SynchronizationManager Error: m");
    EXPECT_EQ(SynchronizationException::New("m").Assessment(), Temporary);
}

} // namespace
} // namespace Korvid
