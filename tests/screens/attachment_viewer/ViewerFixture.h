#pragma once

#include "attachments/handlers/HandlerFixture.h"
#include "foundation/values/Json.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "screens/attachment_viewer/AttachmentFileType.h"
#include "screens/attachment_viewer/ViewerFakes.h"
#include "screens/attachment_viewer/ViewerProvider.h"
#include "screens/dashboard/DashboardInShellFixture.h"
#include "ui/web/HybridWebView.h"

#include <QElapsedTimer>

namespace Korvid {

/// The viewer in the shell over the real navigation, for attachments with real transfer records in a data folder of
/// the test.
class ViewerFixture : public DashboardInShellFixture, public testing::Test {
protected:
    using Status = AttachmentHandler::StatusTypes;
    using Direction = AttachmentHandler::DirectionTypes;

    explicit ViewerFixture(const TestWindowOptions& options = {.Size = {1024, 700}})
        : DashboardInShellFixture(options) {
        QDir(folder.path()).mkpath(u"attachments/thumbnails"_s);
        navigation->RegisterMainViewContentProvider(viewer);
        ShowShell();
        // The page that the viewer goes back to.
        Await(dashboard->ShowDialogAsync());
        WaitUntil([&] { return window.IsShown(u"greeting"_s); });
    }

    QString AttachmentPath(const QString& name) const { return folder.filePath(u"attachments/"_s + name); }

    /// A download of the extension, with its file written if it has content.
    std::shared_ptr<AttachmentHandler> AddAttachment(const QString& uid, const QString& extension, Status status,
                                                     const QByteArray& content = {},
                                                     Direction direction = Direction::Download) {
        const QString bare = AttachmentFileType::BareExtension(extension);
        const QString name = bare.isEmpty() ? uid : uid + u'.' + bare;
        auto handler = Quillmark::Make<AttachmentHandler>(uid, name, status, direction, std::nullopt, extension, Owner);
        if (!content.isNull())
            SetFile(*handler, name, content);
        known->Handlers.insert(uid, handler);
        return handler;
    }

    void SetFile(AttachmentHandler& handler, const QString& name, const QByteArray& content) {
        QFile file(AttachmentPath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw IOException(u"The attachment could not be written."_s);
        handler.SetFileName(name);
    }

    /// Opens the viewer as an attachment element does, and waits until it shows.
    void Open(const std::shared_ptr<AttachmentHandler>& handler, const QString& title) {
        Await(viewer->ShowAttachmentAsync(handler, title, false));
        WaitUntil([&] { return window.IsShown(u"attachmentViewer"_s); });
    }

    /// The value of an expression in the page of a web view, which may use `await`.
    Value Eval(HybridWebView& view, const QString& expression) {
        std::optional<Value> result;
        view.Bridge().RegisterCallback(u"evaluated"_s, [&](const QString& json) { result = ParseJson(json).At(0); });
        const QString script =
            Format("(async () => ({}))().catch(String).then(value => Native('evaluated', [value]));", expression);
        // What comes before the page has loaded is lost, so it is asked again until it answers.
        QElapsedTimer asked;
        WaitUntil([&] {
            if (!result && (!asked.isValid() || asked.hasExpired(250))) {
                view.InjectJavaScript(script);
                asked.start();
            }
            return result.has_value();
        });
        view.Bridge().RemoveCallback(u"evaluated"_s);
        return *result;
    }

    /// The degrees that the progress circle's arc covers once it has come to rest.
    double SettledArc() {
        QQuickItem* const circle = window.Find(u"ProgressCircle"_s);
        WaitUntil([&] { return !circle->property("isAnimating").toBool(); });
        return circle->property("sweepAngle").toDouble();
    }

    HybridWebView& WebView() { return *qobject_cast<HybridWebView*>(window.Find(u"WebView"_s)); }

    ScopedService files{Service::FileManager, std::make_shared<FileManager>(folder.path())};
    std::shared_ptr<RecordingOwner> Owner = std::make_shared<RecordingOwner>();
    std::shared_ptr<KnownAttachments> known = std::make_shared<KnownAttachments>();
    std::shared_ptr<ViewerProvider> viewer = std::make_shared<ViewerProvider>(known);
    std::shared_ptr<ErrorPages> errorPages = std::make_shared<ErrorPages>();
    ScopedService factory{Service::UiFactory, errorPages};
};

} // namespace Korvid
