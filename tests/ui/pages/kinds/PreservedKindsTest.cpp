#include "navigation/SignOutSource.h"
#include "navigation/preserved/PreserveViewStateService.h"
#include "platform/files/FileManager.h"
#include "support/time/ManualClock.h"
#include "ui/pages/frame/factory/ScriptPageViews.h"
#include "ui/pages/kinds/PageKindsTest.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

class PreservedKindsTest : public PageKindsTest {
protected:
    QTemporaryDir folder;
    PreserveViewStateService preserved{std::make_shared<SignOutSource>(), std::make_shared<FileManager>(folder.path()),
                                       std::make_shared<ManualClock>()};
    ScriptPageViews views{[] { return nullptr; }, data.Manager(), nullptr};
};

// The navigation keeps neither the state of a page that is filled in nor the page among its module's pages, which the
// menu opens again: a script page answers for the kind of page that it shows once it is made.
TEST_F(PreservedKindsTest, AnEditOrAWizardPageIsNotPreservedAndADetailsPageIs) {
    const struct {
        const char* Generator;
        const char* Kind;
        bool Excluded;
    } cases[] = {
        {"(() => ({ type: 'detailsPage', props: { id: 'order', header: { type: 'simple', title: 'Order' } }, "
         "children: [] }))",
         "DetailsPageViewModel", false},
        {"(() => ({ type: 'editPage', props: { id: 'note', mode: 'edit', saveAsync: async () => {} }, children: [] }))",
         "EditPageViewModel", true},
        {"(() => ({ type: 'wizardPage', props: { id: 'visit', getSteps: () => [{ id: 'A', contentAsync: async () => "
         "({ props: { caption: 'A' }, children: [] }) }], saveAsync: async () => {} } }))",
         "WizardPageViewModel", true},
    };
    for (const auto& page : cases) {
        SCOPED_TRACE(page.Generator);
        const auto view = std::dynamic_pointer_cast<CustomPage>(
            Await(views.GetViewAsync(PageUri({}), Describe({.Generator = QString::fromUtf8(page.Generator)}))));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->PageContent(), nullptr);
        EXPECT_EQ(QString::fromLatin1(view->PageContent()->metaObject()->className()),
                  u"Korvid::"_s + QString::fromLatin1(page.Kind));
        EXPECT_EQ(preserved.ExcludePage(view), page.Excluded);
        Await(view->NotifyGetHiddenAsync(true));
    }
}

} // namespace
} // namespace Korvid
