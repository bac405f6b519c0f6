#include "app/lifecycle/PlatformHost.h"

#include "app/lifecycle/FilePickerReply.h"
#include "foundation/services/Service.h"
#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"
#include "ui/theme/application/App.h"
#include "ui/theme/application/ViewEngine.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace Korvid {
namespace {

/// "*.pdf *.png" for the dialog's filter; none for every file.
QStringList NameFilters(const QStringList& fileTypes) {
    QStringList patterns;
    for (const QString& type : fileTypes)
        if (type != u"*"_s)
            patterns.append(u"*"_s + type);
    return patterns.isEmpty() ? QStringList() : QStringList{patterns.join(u' ')};
}

} // namespace

void PlatformHost::ShowSnackbar(const QString& text) {
    Service::ViewServices->ShowSnackbar(text);
}

Task<std::optional<QUrl>> PlatformHost::PickFileAsync(FilePickerOptions options) {
    QQmlComponent component(&application_.Engine(), App::ViewUrl("Tambrel.App", "FilePickerDialog"));
    const auto reply = std::make_shared<FilePickerReply>();
    QVariantMap properties{{"reply", QVariant::fromValue(reply.get())},
                           {"parentWindow", QVariant::fromValue<QWindow*>(&application_.Window())},
                           {"nameFilters", NameFilters(options.FileTypeFilter)}};
    if (!options.StartFolder.isEmpty())
        properties.insert("currentFolder", QUrl::fromLocalFile(options.StartFolder));
    if (!options.CommitButtonText.isEmpty())
        properties.insert("acceptLabel", options.CommitButtonText);
    const std::unique_ptr<QObject> dialog(component.createWithInitialProperties(properties));
    if (!dialog)
        throw InvalidOperationException(Format("The file dialog could not be created. {}", component.errorString()));
    QMetaObject::invokeMethod(dialog.get(), "open");
    co_return co_await reply->Answered();
}

Task<std::optional<QUrl>> PlatformHost::CreateSafeAuthenticatedRedirectUrlAsync(QString) {
    return Task<std::optional<QUrl>>::FromException(
        std::make_exception_ptr(NotSupportedException(u"Signing the browser in is not available."_s)));
}

} // namespace Korvid
