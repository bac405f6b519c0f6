/*
 * Builds the synchronization state service over fakes for modifications, attachments and sync
 * times, and makes dashboard models on top of it. Tests change the fakes and the service passes
 * the changes on to the models. Members are built in the order of declaration, so the culture,
 * clock and view services are in place before the service that comes after them.
 */
#pragma once

#include "screens/dashboard/DashboardModel.h"
#include "screens/dashboard/FakeAuthentication.h"
#include "screens/dashboard/SyncStateFakes.h"
#include "screens/dashboard/state/SyncStateService.h"
#include "support/culture/ScopedCulture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "support/time/ManualClock.h"

namespace Korvid {

/// A dashboard over the real synchronization state service, whose sources, user and clock the test sets: Monday,
/// 3 March 2025, 09:05 in Berlin, English with US formats.
class DashboardFixture {
protected:
    std::shared_ptr<DashboardModel> CreateModel() { return Make<DashboardModel>(signIn, syncState); }

    void SetBlocks(std::initializer_list<std::shared_ptr<FakeBlock>> blocks) {
        // Replaces all queues by a single one, so blocks from an earlier call are gone; an empty
        // list leaves one queue without blocks.
        modifications->Queues_.Set({std::make_shared<FakeQueue>(ModificationBlockList(blocks.begin(), blocks.end()))});
    }

    ScopedCulture culture{u"en-US"_s};
    // Berlin is one hour ahead of UTC in March before summer time, so 08:05:07Z reads as 09:05:07.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(u"2025-03-03T08:05:07Z", "Europe/Berlin");
    ScopedService time{Service::DateTimeService, clock};
    std::shared_ptr<FakeViewServices> viewServices = std::make_shared<FakeViewServices>();
    ScopedService views{Service::ViewServices, viewServices};
    std::shared_ptr<FakeModifications> modifications = std::make_shared<FakeModifications>();
    std::shared_ptr<FakeAttachmentQueues> attachments = std::make_shared<FakeAttachmentQueues>();
    std::shared_ptr<FakeSyncInfo> syncInfo = std::make_shared<FakeSyncInfo>();
    std::shared_ptr<SyncStateService> syncState = Make<SyncStateService>(modifications, attachments, syncInfo);
    std::shared_ptr<FakeAuthentication> signIn = [] {
        auto signIn = std::make_shared<FakeAuthentication>();
        signIn->User = AuthenticationUser{.FirstName = u"Jane"_s, .Username = u"jane@example.com"_s};
        return signIn;
    }();
};

} // namespace Korvid
