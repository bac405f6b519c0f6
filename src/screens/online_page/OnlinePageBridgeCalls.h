#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "platform/images/CodeFormat.h"

#include <QList>

#include <memory>
#include <optional>

namespace Korvid {

class OnlinePageViewModel;

/// The two calls that an online page makes through its host object: what the page sends, and the one argument that
/// its callback gets back. A page may be of any origin; each call only opens a dialog that the user must complete.
namespace OnlinePageBridgeCalls {

/// {"allowedFormats": [...]} with format names or numbers; null, absent or empty allows every format. Throws
/// FormatException for a format that does not exist, and for formats that are no array.
std::optional<QList<CodeFormat>> ReadAllowedFormats(const QString& data);

/// Neither call fails: the page waits for its callback, so a call that cannot be served (an unknown format, a dialog
/// that does not open, a closed page) is logged and answered as a cancelled one.

/// The callback gets {"Code", "Format", "Data"}, the format by its name, or null when the scan was cancelled.
Task<ValueList> ScanBarcodeAsync(std::weak_ptr<OnlinePageViewModel> model, QString data);
/// {"title", "name"}; the callback gets {"ImageDataUrl", "WasCancelled"}, or null when the dialog gave nothing.
Task<ValueList> OpenSignaturePadAsync(std::weak_ptr<OnlinePageViewModel> model, QString data);

} // namespace OnlinePageBridgeCalls

} // namespace Korvid
