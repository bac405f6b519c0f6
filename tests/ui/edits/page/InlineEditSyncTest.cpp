/*
 * Follows a note from the edit's model to the hub, without a window. The fixture installs a device
 * from a local backend, picks an order and gives the card a script function that saves to it; the
 * test then types, waits for the change to be recorded on the device, synchronizes, and reads the
 * same order at the hub.
 */
#include "foundation/guid/GuidService.h"
#include "support/devhub/TestBackend.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "support/sync/SyncingDevice.h"
#include "ui/edits/inline/InlineEditElementModel.h"
#include "ui/edits/text/AbstractTextEditModel.h"
#include "ui/elements/factory/UiFactory.h"
#include "ui/services/edits/EditService.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

/// A technician's note for the office on an order of a device that the local backend filled, saved by the inline
/// edit's `saveAsync` through `data/v1` and sent by the device's real synchronization. `saves` counts the saves.
class InlineEditSyncTest : public testing::Test {
protected:
    InlineEditSyncTest() {
        device.Install(backend.DataModelVersion());
        // The sort makes the pick the same for the same data.
        order = device.Database.Column(u"SELECT `$uid` FROM `Order` ORDER BY `$uid` LIMIT 1"_s).value(0).ToString();
        // `Format` takes single braces as placeholders, so the script's own are doubled; the lone
        // pair in quotes receives the order's id.
        device.Data.Js.Load(Format(R"(
            var saves = 0;
            async function saveNote(value) {{
                saves++;
                await data.saveAsync(async api => api.updateAsync(await load('Order', '{}'), {{ TechnicianNote: value }}));
            }})",
                                   order));
        element->Update(*device.Data.Js.Snapshot(u"({ title: 'Note for the office', saveAsync: saveNote })"_s),
                        *device.Data.Js.Snapshot(u"[{ type: 'longTextEdit', props: { id: 'note', value: '' } }]"_s));
        Await(element->UpdateAsync(nullptr));
    }

    /// Types the note into the edit as its view does, and leaves it.
    void TypeAndLeave(const QString& text) {
        const auto edit = std::dynamic_pointer_cast<AbstractTextEditModel>(element->EditModel());
        Await(edit->OnFocusedAsync());
        edit->SetText(text);
        // The text is left only once its validation has ended, so that the commit does not meet
        // one still running.
        WaitUntil([&] { return !edit->IsValidating(); });
        edit->OnUnfocused(true, false);
    }

    int Saves() { return device.Data.Js.Eval(u"saves"_s).AsInt32(); }

    // Members are built in this order and destroyed in reverse: the device needs the backend and
    // the folder, and the element comes last so that the services are registered throughout its
    // life.
    TestBackend backend;
    QTemporaryDir folder;
    SyncingDevice device{folder.path(), FakeSignIn::At(backend)};
    QString order;
    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    ScopedService navigation{Service::Navigation, std::make_shared<FakeNavigation>()};
    ScopedService views{Service::ViewServices, std::make_shared<FakeViewServices>()};
    ScopedService edits{Service::EditService, Make<EditService>()};
    ScopedService configuration{Service::DeviceConfiguration,
                                Make<DeviceConfiguration>(DeviceConfiguration::Options{})};
    ScopedService factory{Service::UiIntrinsicElementFactory, std::make_shared<UiFactory>()};
    const std::shared_ptr<InlineEditElementModel> element = Make<InlineEditElementModel>();
};

TEST_F(InlineEditSyncTest, ANoteTypedAndLeftIsSavedOnceAndReachesTheHubWithTheNextSynchronization) {
    TypeAndLeave(u"Gate code changed to 4712"_s);
    WaitUntil([&] { return device.Database.Column(u"SELECT count(*) FROM `$ModificationBlock`"_s) == ValueList{1}; });
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(device.Sync().Succeeded);
    EXPECT_EQ(backend.Hub().Find(u"Order"_s, order)->Fields[u"TechnicianNote"_s].toString(),
              "Gate code changed to 4712");
    // The block that the save left is gone once synchronized: the count goes from 1 back to 0.
    EXPECT_EQ(device.Database.Column(u"SELECT count(*) FROM `$ModificationBlock`"_s), ValueList{0});
}

} // namespace
} // namespace Korvid
