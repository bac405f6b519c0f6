#include "platform/desktop/PortalFilePicker.h"

#include "platform/PrivateBus.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"

#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>

namespace Korvid {
namespace {

/// The desktop portal's file chooser, which answers each request as the test says.
class FakeFileChooser : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    uint Response = 0;
    QStringList Uris;
    QString Title;
    QVariantMap Options;

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString&, const QString& title, const QVariantMap& options) {
        Title = title;
        Options = options;
        const QString sender = message().service().mid(1).replace('.', '_');
        const QString path =
            "/org/freedesktop/portal/desktop/request/" + sender + "/" + options.value("handle_token").toString();
        QDBusConnection bus = connection();
        QTimer::singleShot(0, this, [this, bus, path]() mutable {
            auto signal = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
            signal << Response << QVariantMap{{"uris", Uris}};
            bus.send(signal);
        });
        return QDBusObjectPath(path);
    }
};

/// The filters of a request: each one's name and its patterns.
QList<QPair<QString, QStringList>> FiltersOf(const QVariantMap& options) {
    const QDBusArgument argument = options.value("filters").value<QDBusArgument>();
    QList<QPair<QString, QStringList>> filters;
    argument.beginArray();
    while (!argument.atEnd()) {
        QPair<QString, QStringList> filter;
        argument.beginStructure();
        argument >> filter.first;
        argument.beginArray();
        while (!argument.atEnd()) {
            uint kind = 1;
            QString pattern;
            argument.beginStructure();
            argument >> kind >> pattern;
            argument.endStructure();
            EXPECT_EQ(kind, 0u);
            filter.second.append(pattern);
        }
        argument.endArray();
        argument.endStructure();
        filters.append(filter);
    }
    argument.endArray();
    return filters;
}

class FilePicking : public testing::Test {
protected:
    FilePicking() { bus_.Offer("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", chooser_); }

    PrivateBus bus_;
    FakeFileChooser chooser_;
    PortalFilePicker picker_{bus_.Client};
};

TEST_F(FilePicking, AsksTheDesktopsDialogForOneFileOfTheGivenTypes) {
    chooser_.Uris = {"file:///home/tech/report%20final.pdf"};

    const auto picked = Await(picker_.PickFileAsync(
        {.FileTypeFilter = {".pdf", ".txt"}, .CommitButtonText = "Attach", .StartFolder = "/home/tech"}, "Attachment"));

    EXPECT_EQ(picked, QUrl::fromLocalFile("/home/tech/report final.pdf"));
    EXPECT_EQ(chooser_.Title, "Attachment");
    EXPECT_EQ(chooser_.Options.value("accept_label"), "Attach");
    EXPECT_EQ(chooser_.Options.value("multiple"), false);
    EXPECT_EQ(chooser_.Options.value("current_folder").toByteArray(), QByteArray("/home/tech\0", 11));
    EXPECT_EQ(chooser_.Options.value("filters").value<QDBusArgument>().currentSignature(), "a(sa(us))");
    using Filters = QList<QPair<QString, QStringList>>;
    EXPECT_EQ(FiltersOf(chooser_.Options), (Filters{{"*.pdf, *.txt", {"*.pdf", "*.txt"}}}));
}

TEST_F(FilePicking, AnyFileAmongTheTypesAddsAFilterForItInItsPlace) {
    using Filters = QList<QPair<QString, QStringList>>;
    Await(picker_.PickFileAsync({.FileTypeFilter = {"*", ".gif", ".png"}}, {}));
    EXPECT_EQ(FiltersOf(chooser_.Options), (Filters{{"*", {"*"}}, {"*.gif, *.png", {"*.gif", "*.png"}}}));
    Await(picker_.PickFileAsync({.FileTypeFilter = {".gif", "*"}}, {}));
    EXPECT_EQ(FiltersOf(chooser_.Options), (Filters{{"*.gif", {"*.gif"}}, {"*", {"*"}}}));
}

TEST_F(FilePicking, ACancelledDialogAnswersNothingAndAnyFileTypeNeedsNoFilter) {
    chooser_.Response = 1;

    EXPECT_EQ(Await(picker_.PickFileAsync({.FileTypeFilter = {"*"}}, {})), std::nullopt);
    EXPECT_FALSE(chooser_.Options.contains("filters"));
}

TEST(FilePickingWithoutThePortal, FailsWithAClearError) {
    PrivateBus bus;
    PortalFilePicker picker(bus.Client);

    EXPECT_THROWS(Await(picker.PickFileAsync({}, {})), NotSupportedException,
                  "There is no file dialog on this desktop.");
}

} // namespace
} // namespace Korvid

#include "PortalFilePickerTest.moc"
