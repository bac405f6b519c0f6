/*
 * Evaluates small scripts against the `attachments/v1` module and checks both what they get back
 * and what the module asks of its surroundings. The picker views, the sharing platform and the
 * attachment store are fakes: a test sets what they answer, evaluates a call and then reads the
 * lists they filled. `AttachmentsModule` wires them into the module and loads it under the script
 * name `attachments`. `DownloadHandlers` adds one stored attachment, registers script functions as
 * handlers and queries them from C++, so a call there goes from C++ into the script and back.
 */
#include "attachments/script/CustomizingAttachments.h"

#include "attachments/handlers/HandlerFixture.h"
#include "foundation/values/Json.h"
#include "framework/errors/KeyNotFoundException.h"
#include "framework/support/Format.h"
#include "script_api/files/FakeAttachmentStore.h"
#include "support/data/TestData.h"
#include "support/database/SampleModel.h"
#include "support/desktop/QuietPlatform.h"
#include "support/navigation/FakeViewServices.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

/// Hands out the files that a test puts there, and records what was asked.
class PickingViews final : public FakeViewServices {
public:
    Task<std::optional<FileInfo>> TakePictureAsync(std::optional<PictureOption> options) override {
        Requests.append(u"camera "_s + (options && options->MaxPixelDimension
                                            ? QString::number(*options->MaxPixelDimension)
                                            : u"any size"_s));
        co_return Picked;
    }
    Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString> category, QString) override {
        Requests.append(u"file "_s + category.value_or(u"any kind"_s));
        co_return Picked;
    }
    Task<std::optional<FileInfo>> SelectFileFromGalleryAsync() override {
        Requests.append(u"gallery"_s);
        co_return Picked;
    }

    // Empty until a test sets it, which stands for a user who picked nothing. It is not used up by
    // a call, so several calls in a row can return the same file.
    std::optional<FileInfo> Picked;
    QStringList Requests;
};

class SharingPlatform final : public QuietPlatform {
public:
    Task<bool> ShareContentAsync(QString path, QString title) override {
        Shared.append(path + u" as "_s + title);
        co_return true;
    }

    QStringList Shared;
};

/// A store that knows one handler besides those it saves.
class KnownHandlerStore final : public FakeAttachmentStore {
public:
    using FakeAttachmentStore::FakeAttachmentStore;

    std::shared_ptr<IAttachmentHandler> GetAttachmentHandler(const QString& uid) const override {
        // `Known` stays null until a test sets it, so that is checked before its uid. A null
        // result is what a script sees as "Attachment not found."
        return Known && Known->Uid() == uid ? Known : nullptr;
    }

    std::shared_ptr<AttachmentHandler> Known;
};

class AttachmentsModule : public HandlerFixture {
protected:
    AttachmentsModule() {
        // The module has to be registered before the script's `require` asks for it. The variable
        // `attachments` then stays in the engine for the calls that the tests evaluate later.
        data.Js.Register(module);
        data.Js.Load(u"var attachments = require('attachments/v1');"_s);
    }

    /// A file for a picker to hand out.
    FileInfo Pick(const QString& name, const QByteArray& content = "picture") {
        const QString path = Picked.filePath(name);
        QFile file(path);
        // A short write counts as a failure too, so no test goes on with a truncated file.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw IOException(u"The picked file could not be written."_s);
        views->Picked = FileInfo(path);
        return *views->Picked;
    }

    QTemporaryDir Picked;
    std::shared_ptr<KnownHandlerStore> store = std::make_shared<KnownHandlerStore>(DataFolder.filePath(u"store"_s));
    std::shared_ptr<PickingViews> views = std::make_shared<PickingViews>();
    std::shared_ptr<SharingPlatform> platform = std::make_shared<SharingPlatform>();
    TestData data;
    // Has to be declared after the store, the data, the views and the platform: members are
    // initialized in the order of their declaration, and this initializer reads those four.
    std::shared_ptr<CustomizingAttachments> module =
        std::make_shared<CustomizingAttachments>(store, data.Manager(), views, platform);
};

TEST_F(AttachmentsModule, APhotoBecomesAnAttachmentAndTheCamerasFileGoes) {
    const FileInfo photo = Pick(u"camera.jpg"_s);
    const Value described = data.Js.Eval(u"await attachments.takePictureAsync()"_s);
    ASSERT_EQ(store->Saved.size(), 1);
    // The uid is not known beforehand, so it is read back from the stored name, which is the uid
    // and its extension.
    const QString uid = QFileInfo(store->Saved[0]).completeBaseName();
    // The whole value is compared, so an extra entry such as a Title would fail here. The size of
    // 7 is the length of the default content "picture".
    EXPECT_EQ(described,
              Value(ValueMap{{"$binaryData", uid + u".jpg"_s}, {"FileExtension", "jpg"}, {"ContentSize", 7}}));
    EXPECT_FALSE(QFile::exists(photo.FullName()));

    // The first call removed the file, so it is written anew before the camera is used again.
    Pick(u"camera.jpg"_s);
    data.Js.Eval(u"await attachments.takePictureAsync({ maxDimension: 1600 })"_s);
    EXPECT_THAT(views->Requests, ElementsAre("camera any size", "camera 1600"));

    // A size that is no whole number of pixels never reaches the camera.
    for (const QString& size : {u"1e12"_s, u"800.5"_s}) {
        // 1e12 is whole but does not fit a 32-bit integer, while 800.5 has a fraction. Both have
        // to end as a script error.
        EXPECT_FALSE(
            data.Js.ErrorOf(u"await attachments.takePictureAsync({ maxDimension: "_s + size + u" })"_s).isEmpty())
            << size.toStdString();
    }
    EXPECT_THAT(views->Requests, ElementsAre("camera any size", "camera 1600"));
    EXPECT_EQ(store->Saved.size(), 2);
}

TEST_F(AttachmentsModule, APickedFileKeepsItsPlaceAndGivesItsNameAsTheTitle) {
    const FileInfo manual = Pick(u"Manual.pdf"_s, "%PDF");
    const Value described = data.Js.Eval(u"await attachments.selectFileAsync({ formatCategory: 'pdf' })"_s);
    EXPECT_EQ(described.AsMap()[u"Title"], "Manual");
    EXPECT_EQ(described.AsMap()[u"FileExtension"], "pdf");
    EXPECT_TRUE(QFile::exists(manual.FullName()));

    // A category that the module does not know is no error: the picker gets no category, just as
    // if the script had left it out. The known 'pdf' above arrives as "Pdf".
    data.Js.Eval(u"await attachments.selectFileAsync({ formatCategory: 'spreadsheets' })"_s);
    data.Js.Eval(u"await attachments.selectFileAsync()"_s);
    data.Js.Eval(u"await attachments.selectFileFromGalleryAsync()"_s);
    EXPECT_THAT(views->Requests, ElementsAre("file Pdf", "file any kind", "file any kind", "gallery"));
}

TEST_F(AttachmentsModule, AFileWithoutExtensionIsDescribedByTheNameItIsStoredUnder) {
    Pick(u"README"_s, "notes");
    const Value described = data.Js.Eval(u"await attachments.selectFileAsync()"_s);
    ASSERT_EQ(store->Saved.size(), 1);
    // `$binaryData` is the bare uid here, with no dot left at its end.
    EXPECT_EQ(described.AsMap()[u"$binaryData"], QFileInfo(store->Saved[0]).completeBaseName());
    EXPECT_EQ(described.AsMap()[u"FileExtension"], "");
}

TEST_F(AttachmentsModule, NothingPickedIsUndefinedAndStoresNothing) {
    // `views->Picked` is left empty, so the three pickers return nothing. `typeof` tells undefined
    // from null, for which it would give "object".
    for (const QString& call : {u"takePictureAsync()"_s, u"selectFileAsync()"_s, u"selectFileFromGalleryAsync()"_s})
        EXPECT_EQ(data.Js.Eval(u"typeof await attachments."_s + call), "undefined") << call.toStdString();
    EXPECT_TRUE(store->Saved.isEmpty());
}

TEST_F(AttachmentsModule, SharesOnlyAFileThatIsOnTheDevice) {
    // The title is checked before the attachment is looked up: 'a1' is still unknown here, yet the
    // error is about the title.
    EXPECT_EQ(data.Js.ErrorOf(u"await attachments.shareContentAsync('a1', '   ')"_s),
              "Title is null or only consists of white space(s).");
    EXPECT_EQ(data.Js.ErrorOf(u"await attachments.shareContentAsync('a1', 'Manual')"_s), "Attachment not found.");
    store->Known = NewHandler(u"a1"_s, Status::Remote);
    EXPECT_EQ(data.Js.ErrorOf(u"await attachments.shareContentAsync('a1', 'Manual')"_s),
              "Attachment data is not available.");
    // Planned: named, but not on the device yet.
    store->Known->SetFileName(u"a1.jpg"_s);
    EXPECT_EQ(data.Js.ErrorOf(u"await attachments.shareContentAsync('a1', 'Manual')"_s),
              "Attachment data is not available.");
    // None of the four refused calls got as far as the platform.
    EXPECT_THAT(platform->Shared, ElementsAre());

    WriteAttachment(u"a1.jpg"_s);
    store->Known->SetStatus(Status::Finished);
    data.Js.Eval(u"await attachments.shareContentAsync('a1', 'Manual')"_s);
    EXPECT_THAT(platform->Shared, ElementsAre(AttachmentPath(u"a1.jpg"_s) + u" as Manual"_s));
}

class DownloadHandlers : public AttachmentsModule {
protected:
    DownloadHandlers() {
        data.Insert(u"Order._attachmentLink._attachment"_s, u"a1"_s,
                    {{"Title", "Nameplate"}, {"FileExtension", "jpg"}, {"ContentSize", 1200}});
        data.Js.Load(u"var asked = [];"_s);
    }

    /// A handler that notes that it was asked and answers with `answer`, a script expression.
    void Register(const QString& id, double priority, const QString& answer, const QString& path = u"Order.Order"_s) {
        // The comma expression first notes `id:Title` and then yields the answer, so even a
        // handler whose answer is ignored leaves a trace. The id and the path are written as JSON
        // strings, while the answer goes in as script text: `'offline'` brings its own quotes, and
        // `7` or `undefined` work as they are.
        data.Js.Eval(Format("attachments.registerAttachmentDownloadHandler({}, {}, {}, "
                            "attachment => (asked.push({} + ':' + attachment.Title), {}))",
                            ToJsonString(id), priority, ToJsonString(path), ToJsonString(id), answer));
    }

    AttachmentDownloadHandlerResult Query(const QString& uid = u"a1"_s) {
        return Await(module->QueryAttachmentDownloadHandlersAsync(SampleModel(), {&PlaceOf(u"Order"_s)}, uid));
    }

    // `splice(0)` empties the list while returning it, so a check sees what was noted since the
    // last one.
    Value Asked() { return data.Js.Eval(u"asked.splice(0)"_s); }
};

TEST_F(DownloadHandlers, AHandlerThatIsNoFunctionIsRefusedNamingTheFunctionAndRegistersNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ offline: true }", "an object"},
        {"[]", "an array"},
        {"null", "null or undefined"},
    };
    for (const auto& [handler, kind] : cases) {
        EXPECT_EQ(data.Js.ErrorOf(
                      Format("attachments.registerAttachmentDownloadHandler('h', 1, 'Order.Order', {})", handler)),
                  Format("Argument 4 of 'registerAttachmentDownloadHandler' must be a function; it is {}.", kind))
            << handler;
    }
    EXPECT_EQ(Query(), AttachmentDownloadHandlerResult::Offline);
}

TEST_F(DownloadHandlers, OneOfflineWinsElseOneOnDemandDecides) {
    using enum AttachmentDownloadHandlerResult;
    EXPECT_EQ(Query(), Offline);
    Register(u"photos"_s, 1, u"'onDemand'"_s);
    Register(u"manuals"_s, 1, u"'offline'"_s);
    Register(u"late"_s, 1, u"'onDemand'"_s);
    EXPECT_EQ(Query(), Offline);
    // The first "offline" ends the question.
    EXPECT_EQ(Asked(), Value(ValueList{"photos:Nameplate", "manuals:Nameplate"}));

    Await(module->ResetAsync());
    Register(u"photos"_s, 1, u"'onDemand'"_s);
    Register(u"capital"_s, 1, u"'Offline'"_s);
    Register(u"number"_s, 1, u"7"_s);
    Register(u"promise"_s, 1, u"Promise.resolve('offline')"_s);
    Register(u"nothing"_s, 1, u"undefined"_s);
    // Only the exact string 'onDemand' counts here. The capitalized 'Offline', the number, the
    // promise and undefined are passed over; if the promise were awaited or case ignored, the
    // result would be Offline. With no valid 'offline' to end the round, the five are asked in the
    // order of their registration.
    EXPECT_EQ(Query(), OnDemand);
    EXPECT_EQ(Asked(), Value(ValueList{"photos:Nameplate", "capital:Nameplate", "number:Nameplate", "promise:Nameplate",
                                       "nothing:Nameplate"}));
    // An attachment that the data does not know asks nobody.
    EXPECT_EQ(Query(u"gone"_s), Offline);
    EXPECT_EQ(Asked(), Value(ValueList{}));
}

TEST_F(DownloadHandlers, ARegistrationReplacesOneOfTheSameIdAndPathUnlessThatOneRanksHigher) {
    using enum AttachmentDownloadHandlerResult;
    Register(u"h"_s, 5, u"'onDemand'"_s);
    Register(u"h"_s, 3, u"'offline'"_s);
    Register(u"h"_s, 1, u"'offline'"_s, u"Customer.Customer"_s);
    // The second call ranks 3 against 5 and is dropped; had it replaced the first, the result
    // would be Offline. The third belongs to another path and is not asked about an Order.
    EXPECT_EQ(Query(), OnDemand);
    Register(u"other"_s, 1, u"'onDemand'"_s);
    // An equal priority, 5 against 5, is enough to replace. The list below covers both queries:
    // the first noted the old `h`, the second `other` and then the new `h`.
    Register(u"h"_s, 5, u"'offline'"_s);
    EXPECT_EQ(Query(), Offline);
    // The replacement went to the end.
    EXPECT_EQ(Asked(), Value(ValueList{"h:Nameplate", "other:Nameplate", "h:Nameplate"}));

    Await(module->ResetForHotReloadAsync());
    EXPECT_EQ(Query(), Offline);
    Await(module->ResetAsync());
    // Drops what earlier queries may have noted. The result is Offline with or without handlers,
    // so only an empty list afterwards shows that ResetAsync() removed the registrations.
    Asked();
    EXPECT_EQ(Query(), Offline);
    EXPECT_EQ(Asked(), Value(ValueList{}));
}

TEST_F(DownloadHandlers, ARecordTypeWithoutAttachmentsFailsTheQueryBeforeAnyHandlerIsAsked) {
    Register(u"h"_s, 1, u"'onDemand'"_s);
    // The lambda is there because the Throws matcher has to make the call itself. Order comes
    // first and has a handler, so the empty list afterwards shows that the places are checked
    // before the first question goes out.
    EXPECT_THAT(
        [&] {
            Await(module->QueryAttachmentDownloadHandlersAsync(
                SampleModel(), {&PlaceOf(u"Order"_s), &PlaceOf(u"Customer"_s)}, u"a1"_s));
        },
        testing::Throws<KeyNotFoundException>());
    EXPECT_EQ(Asked(), Value(ValueList{}));
}

TEST(ParentRecordPath, NamesEachPlaceFromItsBusinessObjectsRoot) {
    // The business object's name is followed by the path from its root, which bears the same name
    // here, so `Order.Parts` becomes `Order.Order.Parts`. Scripts name the path in this form when
    // they register a handler.
    EXPECT_EQ(AttachmentDownloadHandlers::ParentRecordPath(PlaceOf(u"Order"_s)), u"Order.Order");
    EXPECT_EQ(AttachmentDownloadHandlers::ParentRecordPath(PlaceOf(u"Order.Parts"_s)), u"Order.Order.Parts");
    EXPECT_EQ(AttachmentDownloadHandlers::ParentRecordPath(PlaceOf(u"Order.Parts.Part"_s)), u"Order.Order.Parts.Part");
}

} // namespace
} // namespace Korvid
