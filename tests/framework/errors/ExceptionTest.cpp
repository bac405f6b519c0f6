/*
 * Checks that a description joins an error and its cause, each as type and message, with non-ASCII
 * text intact.
 */
#include "framework/errors/Exception.h"

#include "support/core/ExpectThrows.h"

namespace Quillmark {
namespace {

TEST(Exception, DescriptionFollowsTheChainOfCauses) {
    const auto cause = std::make_exception_ptr(std::runtime_error("disk full"));
    const auto error = std::make_exception_ptr(IOException(Format("Cannot save {}", u"Größe"_s), cause));

    EXPECT_EQ(Describe(error), u"Quillmark.IOException: Cannot save Größe ---> std.runtime_error: disk full"_s);
    // An int is no std::exception and carries no text, so a fixed message stands in.
    EXPECT_EQ(MessageOf(std::make_exception_ptr(42)), "Unknown error");
    EXPECT_THROWS(std::rethrow_exception(error), IOException, "Größe");
}

} // namespace
} // namespace Quillmark
