#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/scanner/ScannerTypes.h"

#include <qqmlregistration.h>

namespace Korvid {

class BarcodeScannerViewModel;

/// One entry of a collecting scanner's list: the scanned code drawn as a small barcode, a highlight while its arrival
/// is being signalled, and a delete command. There is one per scanned code and dialog, so that a code scanned again
/// finds the entry that it already has. Belongs to the UI thread.
class ScanResultAdapter : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Code, result_->Code)
    /// What the script made of the code; the same text as the code where it made nothing else of it.
    DERIVED_PROPERTY(QString, Data, result_->Data)
    DERIVED_PROPERTY(bool, HasOwnData, result_->Data != result_->Code)
    DERIVED_PROPERTY(QString, FormatName, ReadableNameOf(result_->Format))
    /// The size of a headline, so that the drawing sits in a row of text.
    DERIVED_PROPERTY(int, ImageHeight, imageHeight_)
    DERIVED_PROPERTY(int, ImageWidth, 3 * imageHeight_)
    /// The drawn code as a PNG data URL; empty until it is drawn, and for ever if it cannot be.
    STORED_PROPERTY(QString, ImageSource)
    /// While the arrival of the code is being signalled.
    STORED_PROPERTY(bool, IsAdded, false)
    COMMAND(DeleteCommand, Delete())

public:
    using SharedResult = std::shared_ptr<const ScanResult>;

    ScanResultAdapter(SharedResult result, std::weak_ptr<BarcodeScannerViewModel> owner);

    /// The entry of `result` in `owner`'s list, the same one as long as either keeps it alive.
    static std::shared_ptr<ScanResultAdapter> GetObject(const SharedResult& result,
                                                        const std::shared_ptr<BarcodeScannerViewModel>& owner);

    const SharedResult& Result() const { return result_; }

    /// Signals that the code came (again): the code-scanned sound the first time, the code-exists sound after that,
    /// with the entry highlighted as long as the sound lasts. A call during that time changes nothing.
    Task<> NotifyAddedAsync();

private:
    static std::shared_ptr<ScanResultAdapter> CreateObject(const SharedResult& result,
                                                           const std::shared_ptr<BarcodeScannerViewModel>& owner);
    Task<> DrawAsync();
    void Delete();

    const SharedResult result_;
    const std::weak_ptr<BarcodeScannerViewModel> owner_;
    const int imageHeight_;
    bool firstNotification_ = true;
};

} // namespace Korvid
