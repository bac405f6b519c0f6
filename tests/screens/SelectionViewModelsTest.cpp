/*
 * Builds three sign-in view models from literal data, without a window, and checks what they would
 * show and which callback their commands reach. The callbacks are lambdas that write into locals
 * captured by reference, so a test runs a command and reads the outcome in the next statement.
 * Describe turns a list of buttons into strings that one matcher can compare, and Tap stands in
 * for a press.
 */
#include "screens/signin/selection/EnvironmentSelectionViewModel.h"
#include "screens/signin/selection/ProviderSelectionViewModel.h"
#include "screens/signin/status/ErrorUiViewModel.h"
#include "ui/theme/icons/Icon.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

// Joins id, heading, caption and picture source into one string per button, so a single
// ElementsAre checks the order and all four fields together. An empty caption leaves two spaces
// between its bars, as in "qa_blue | blue |  | ...".
QStringList Describe(const ObjectList<ImageButtonExViewModel>& buttons) {
    QStringList described;
    for (const auto& button : buttons)
        described << button->AutomationId() + u" | "_s + button->Heading() + u" | "_s + button->Caption() + u" | "_s +
                         button->Source();
    return described;
}

void Tap(const std::shared_ptr<ImageButtonExViewModel>& button) {
    button->CommandAsync()->Execute(QVariant());
}

TEST(EnvironmentSelectionViewModel, SortsAndLabelsTheEnvironments) {
    using enum EnvironmentType;
    // The entries stand in exactly the reverse of the expected order, so a list left unsorted
    // fails. Three share type and description: the id puts "a" before "b", and the scope then puts
    // "east" before "west".
    const QList<AuthenticationEnvironment> environments{
        {.Id = u"b"_s, .Description = u"Lab"_s, .Type = Dev, .Scope = u"default"_s},
        {.Id = u"a"_s, .Description = u"Lab"_s, .Type = Dev, .Scope = u"west"_s},
        {.Id = u"a"_s, .Description = u"Lab"_s, .Type = Dev, .Scope = u"east"_s},
        {.Id = u"qa"_s, .Type = Qa, .ImagePath = u"images/qa.svg"_s, .Scope = u"blue"_s},
        {.Id = u"school"_s,
         .Description = u"school"_s,
         .Type = Training,
         .ImagePath = u"https://elsewhere.example/school.svg"_s,
         .InstanceUrl = u"https://school.tambrel.com"_s,
         .Scope = u" "_s},
        {.Id = u"nw"_s,
         .Description = u"Northwest"_s,
         .Type = Prod,
         .InstanceUrl = u"https://northwest.my.crm.cloud/path"_s,
         .Scope = u"default"_s},
    };
    std::optional<AuthenticationEnvironment> chosen;
    // The base address ends in a slash, so the relative "images/qa.svg" lands beneath "/base/".
    // The absolute picture address on another host is not used, and that button gets the icon of
    // its type.
    const auto viewModel = Make<EnvironmentSelectionViewModel>(
        QUrl(u"https://auth.example/base/"_s), environments, u"Maya"_s,
        [&](std::optional<AuthenticationEnvironment> environment) { chosen = std::move(environment); });

    EXPECT_EQ(viewModel->GreetingTitle(), "Welcome, Maya!");
    // Production before training, QA and development; then description, id and scope. A scope "default" or blank
    // adds nothing; a caption is the instance's host without the shared domains, unless it is the description.
    EXPECT_THAT(Describe(viewModel->ListOfButtons()),
                testing::ElementsAre("nw | Northwest | northwest | " + QString(Icon::EnvironmentSelectionProd),
                                     "school | school |  | " + QString(Icon::EnvironmentSelectionTraining),
                                     "qa_blue | blue |  | https://auth.example/base/images/qa.svg",
                                     "a_east | Lab • east |  | " + QString(Icon::EnvironmentSelectionDev),
                                     "a_west | Lab • west |  | " + QString(Icon::EnvironmentSelectionDev),
                                     "b | Lab |  | " + QString(Icon::EnvironmentSelectionDev)));

    // Index 3 counts in the sorted list, where it is a_east. In the input, index 3 is the QA entry
    // with scope "blue", so the check shows that a button keeps its own environment.
    Tap(viewModel->ListOfButtons()[3]);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->Scope, "east");
    // Going back calls the same callback with an empty optional. As chosen held a value until
    // here, finding it empty proves that the callback ran again.
    viewModel->BackCommand()->Execute(QVariant());
    EXPECT_FALSE(chosen.has_value());
}

TEST(ProviderSelectionViewModel, HasOneButtonPerOptionInTheirOrder) {
    // The last option has neither a known id nor a display name: it still gets a button, with an
    // empty caption and the Salesforce icon.
    const QList<LoginOption> options{{.ProviderId = u"salesforce.test"_s, .DisplayName = u"Test CRM"_s},
                                     {.ProviderId = u"azureAd"_s, .DisplayName = u"Office"_s},
                                     {.ProviderId = u"unknown"_s}};
    QStringList chosen;
    const auto viewModel = Make<ProviderSelectionViewModel>(
        true, nullptr, options, [&](const LoginOption& option) { chosen << option.ProviderId; });

    EXPECT_THAT(Describe(viewModel->ListOfButtons()),
                testing::ElementsAre("salesforce.test | Sign In With | Test CRM | " + QString(Icon::SalesforceLogin),
                                     "azureAd | Sign In With | Office | " + QString(Icon::MicrosoftLogin),
                                     "unknown | Sign In With |  | " + QString(Icon::SalesforceLogin)));
    EXPECT_TRUE(viewModel->IsSendReportButtonVisible());
    Tap(viewModel->ListOfButtons()[1]);
    EXPECT_EQ(chosen, QStringList{"azureAd"});
}

TEST(ErrorUiViewModel, OffersOnlyTheActionsItIsGiven) {
    int logouts = 0;
    int retries = 0;
    const auto logout = [&] {
        ++logouts;
        return Task<>();
    };
    // The caption "Retry" is passed in, but without a retry action both the command and the
    // caption stay empty.
    const ErrorUiViewModel bare(logout, nullptr, {u"Header"_s, u""_s, u"Retry"_s}, nullptr, false);
    EXPECT_EQ(bare.RetryButtonCommand(), nullptr);
    EXPECT_EQ(bare.RetryButtonCaption(), "");
    EXPECT_FALSE(bare.LogoutButton()->IsVisible());

    const ErrorUiViewModel full(
        logout, ContainerContentViewModelBase::BannerFor(u"Offline"_s), {u"Header"_s, u"Text"_s, u"Retry"_s},
        [&] { ++retries; }, true);
    EXPECT_EQ(full.RetryButtonCaption(), "Retry");
    EXPECT_TRUE(full.LogoutButton()->IsVisible());
    EXPECT_EQ(full.LogoutButton()->Caption(), "Logout");
    full.RetryButtonCommand()->Execute(QVariant());
    // Both view models share the logout callback, but only this one runs it, so the count must be
    // exactly one.
    full.LogoutButton()->CommandAsync()->Execute(QVariant());
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(logouts, 1);
}

} // namespace
} // namespace Korvid
