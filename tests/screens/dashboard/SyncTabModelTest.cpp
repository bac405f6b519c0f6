/*
 * Checks that the sync tab lists the element models its queue manager publishes, and that the list
 * follows when the manager's collection is replaced.
 */
#include "screens/dashboard/state/SyncTabModel.h"

#include "framework/observables/Observable.h"
#include "ui/elements/base/CustomElementModel.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

struct FakeQueueManager final : IModificationQueueManager {
    ObjectList<ICustomElementModel> GetObservableCollection() const override { return Models.Get(); }

    Observable<ObjectList<ICustomElementModel>> Models;
};

TEST(SyncTabModel, ListsTheManagersSlotsAndFollowsThem) {
    const auto manager = std::make_shared<FakeQueueManager>();
    const auto first = Make<CustomElementModel>(nullptr, u"block-1"_s, 0, nullptr);
    manager->Models.Set({first});
    const auto tab = Make<SyncTabModel>(manager);
    EXPECT_EQ(tab->Id(), "SyncTab");
    EXPECT_EQ(tab->Caption(), "Sync");
    EXPECT_THAT(tab->CustomModels(), testing::ElementsAre(first));

    // The tab already exists at this point, so one that had copied the collection when it was made
    // would still list only `first`.
    const auto second = Make<CustomElementModel>(nullptr, u"block-2"_s, 1, nullptr);
    manager->Models.Set({first, second});
    EXPECT_THAT(tab->CustomModels(), testing::ElementsAre(first, second));
}

} // namespace
} // namespace Korvid
