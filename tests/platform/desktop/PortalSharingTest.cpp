#include "platform/desktop/PortalSharing.h"

#include "platform/PrivateBus.h"
#include "platform/TestFolder.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QTimer>

#include <unistd.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

/// What a descriptor that the portal was given reads.
QByteArray ReadDescriptor(const QDBusUnixFileDescriptor& descriptor) {
    QFile file;
    EXPECT_TRUE(file.open(::dup(descriptor.fileDescriptor()), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    return file.readAll();
}

/// Answers each request of a desktop portal, once the call has returned, as the test says.
class FakePortal : public QObject {
public:
    uint Response = 0;
    QVariantMap Results;
    QVariantMap Options;
    QList<QByteArray> Files;

protected:
    /// Its context, as Qt finds it only in a class that names it itself.
    QDBusObjectPath Answer(const QDBusContext& context, const QVariantMap& options) {
        Options = options;
        const QString sender = context.message().service().mid(1).replace('.', '_');
        const QString path =
            "/org/freedesktop/portal/desktop/request/" + sender + "/" + options.value("handle_token").toString();
        QDBusConnection bus = context.connection();
        QTimer::singleShot(0, this, [this, bus, path]() mutable {
            auto signal = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
            signal << Response << Results;
            bus.send(signal);
        });
        return QDBusObjectPath(path);
    }
};

class FakeEmail : public FakePortal, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Email")

public Q_SLOTS:
    QDBusObjectPath ComposeEmail(const QString&, const QVariantMap& options) {
        QList<QDBusUnixFileDescriptor> descriptors;
        options.value("attachment_fds").value<QDBusArgument>() >> descriptors;
        for (const auto& descriptor : descriptors)
            Files.append(ReadDescriptor(descriptor));
        return Answer(*this, options);
    }
};

class FakeOpenUri : public FakePortal, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString&, const QDBusUnixFileDescriptor& descriptor, const QVariantMap& options) {
        Files.append(ReadDescriptor(descriptor));
        return Answer(*this, options);
    }
};

class FakeFileChooser : public FakePortal, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    QString Title;

public Q_SLOTS:
    QDBusObjectPath SaveFile(const QString&, const QString& title, const QVariantMap& options) {
        Title = title;
        return Answer(*this, options);
    }
};

class Sharing : public testing::Test {
protected:
    void Offer(FakePortal& portal) {
        bus_.Offer("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", portal);
    }

    TestFolder folder_;
    const QString report_ = folder_.Write("Report 7.pdf", QByteArray("%PDF-1.7\n\0\xff", 12));
    PrivateBus bus_;
    PortalSharing sharing_{bus_.Client};
};

TEST_F(Sharing, AttachesTheFileToANewMailWithTheTitleAsSubject) {
    FakeEmail email;
    Offer(email);

    Await(sharing_.ShareAsync(ShareTarget::Mail, report_, "Service report"));

    EXPECT_EQ(email.Options.value("subject"), "Service report");
    EXPECT_THAT(email.Files, ElementsAre(folder_.Read("Report 7.pdf")));
}

TEST_F(Sharing, LetsTheUserPickTheApplicationThatOpensTheFile) {
    FakeOpenUri openUri;
    Offer(openUri);

    Await(sharing_.ShareAsync(ShareTarget::OpenWith, report_, "Service report"));
    openUri.Response = 1;
    Await(sharing_.ShareAsync(ShareTarget::OpenWith, report_, "Service report"));

    EXPECT_EQ(openUri.Options.value("ask"), true);
    EXPECT_THAT(openUri.Files, ElementsAre(folder_.Read("Report 7.pdf"), folder_.Read("Report 7.pdf")));
    openUri.Response = 2;
    EXPECT_THROWS(Await(sharing_.ShareAsync(ShareTarget::OpenWith, report_, "Service report")), IOException,
                  "The desktop could not open the file.");
}

TEST_F(Sharing, SavesACopyWhereTheUserSaysAndNothingWhenTheDialogIsCancelled) {
    FakeFileChooser chooser;
    Offer(chooser);
    folder_.Write("copies/old.pdf", "old");
    chooser.Results = {{"uris", QStringList{QUrl::fromLocalFile(folder_("copies/old.pdf")).toString()}}};

    chooser.Response = 1;
    Await(sharing_.ShareAsync(ShareTarget::SaveCopy, report_, "Service report"));
    EXPECT_EQ(folder_.Read("copies/old.pdf"), "old");

    chooser.Response = 0;
    Await(sharing_.ShareAsync(ShareTarget::SaveCopy, report_, "Service report"));
    EXPECT_EQ(folder_.Read("copies/old.pdf"), folder_.Read("Report 7.pdf"));
    EXPECT_EQ(chooser.Title, "Service report");
    EXPECT_EQ(chooser.Options.value("current_name"), "Service report.pdf");
    Await(sharing_.ShareAsync(ShareTarget::SaveCopy, report_, "Checks 1/2 report.PDF"));
    EXPECT_EQ(chooser.Options.value("current_name"), "Checks 1_2 report.PDF");

    chooser.Results = {{"uris", QStringList{"https://host/elsewhere.pdf"}}};
    EXPECT_THROWS(Await(sharing_.ShareAsync(ShareTarget::SaveCopy, report_, "Service report")), IOException,
                  "A copy cannot be saved at 'https://host/elsewhere.pdf'.");
}

TEST_F(Sharing, FailsClearlyWithoutThePortalOrTheFile) {
    const struct {
        ShareTarget Target;
        const char* Error;
    } cases[] = {
        {ShareTarget::Mail, "There is no mail application on this desktop."},
        {ShareTarget::OpenWith, "This desktop cannot open the file with another application."},
        {ShareTarget::SaveCopy, "There is no file dialog on this desktop."},
    };
    for (const auto& [target, error] : cases)
        EXPECT_THROWS(Await(sharing_.ShareAsync(target, report_, "Service report")), NotSupportedException, error);

    FakeEmail email;
    Offer(email);
    EXPECT_THROWS(Await(sharing_.ShareAsync(ShareTarget::Mail, folder_("gone.pdf"), "Service report")), IOException,
                  "gone.pdf' cannot be read");
    EXPECT_TRUE(email.Options.isEmpty());
}

} // namespace
} // namespace Korvid

#include "PortalSharingTest.moc"
