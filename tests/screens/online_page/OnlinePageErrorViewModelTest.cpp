/*
 * Checks how a status code and an optional description become the text of the error page, and that
 * its change signals fire just for real changes.
 */
#include "screens/online_page/error/OnlinePageErrorViewModel.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

struct ErrorCase {
    int Code;
    QString Description;
    QString Shown;
};

TEST(OnlinePageErrorViewModelTest, ShowsTheDescriptionOrElseTheStatusTextOrElseTheNumber) {
    // A null and an empty description both count as none: 401 with an empty one shows
    // "Unauthorized". 418 gets no status text here, so its number is shown.
    const ErrorCase cases[] = {
        {404, {}, u"Not Found"_s},
        {404, u"The order list has moved."_s, u"The order list has moved."_s},
        {401, u""_s, u"Unauthorized"_s},
        {511, {}, u"Network Authentication Required"_s},
        {418, {}, u"418"_s},
        {0, {}, u"0"_s},
        {-1, u"HostNameNotResolved"_s, u"HostNameNotResolved"_s},
    };
    for (const ErrorCase& error : cases) {
        const auto viewModel = Make<OnlinePageErrorViewModel>();
        viewModel->SetError(error.Code, error.Description);
        EXPECT_EQ(viewModel->ErrorHeader(), "Site not found") << error.Code;
        EXPECT_EQ(viewModel->ErrorDescription(), error.Shown) << error.Code;
    }
}

TEST(OnlinePageErrorViewModelTest, TheSameErrorAgainAnnouncesNothing) {
    const auto viewModel = Make<OnlinePageErrorViewModel>();
    // Set before the signals are connected, so the count starts from an error already on display.
    viewModel->SetError(404);
    int changes = 0;
    QObject::connect(viewModel.get(), &OnlinePageErrorViewModel::ErrorDescriptionChanged, [&] { ++changes; });
    QObject::connect(viewModel.get(), &OnlinePageErrorViewModel::ErrorHeaderChanged, [&] { ++changes; });
    viewModel->SetError(404);
    EXPECT_EQ(changes, 0);
    viewModel->SetError(403);
    // Both signals share the counter. Going from 404 to 403 changes the description but not the
    // header, which makes 1.
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace Korvid
