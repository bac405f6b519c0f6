#pragma once

#include "foundation/values/Value.h"
#include "navigation/scanner/IBarcodeScannerProvider.h"
#include "scripting/objects/IJsObject.h"
#include "ui/elements/scanner/BarcodeScannerConfigurationUtility.h"

#include <optional>

namespace Korvid {

/// One category of results: one tab of the search page. `Caption` and `SummaryText` may hold "{0}" for the count.
struct SearchInputElementCategory {
    QString Id;
    QString Caption;
    QString SummaryText;

    bool operator==(const SearchInputElementCategory&) const = default;
};

/// What a search input element asks of its search.
struct SearchInputElementOptions {
    std::optional<QStringList> RestrictToBusinessObjects;
    bool AutoFocusSearchEntry = true;

    bool operator==(const SearchInputElementOptions&) const = default;
};

/// The search input element that opens the search page, as the page reads it. UI thread.
class ISearchInputElementModel {
public:
    virtual ~ISearchInputElementModel() = default;

    /// The script's categories in its order, then always the one with the id "Default"; the ids differ.
    virtual QList<SearchInputElementCategory> Categories() const = 0;
    virtual QString PageHint() const = 0;
    virtual QString PageNothingFoundHint() const = 0;
    /// The script's context actions; null without any.
    virtual JsObjectPtr Actions() const = 0;
    virtual std::optional<SearchInputElementOptions> Options() const = 0;
    /// Handed to the scripts' search handlers as it is.
    virtual Value Context() const = 0;
    /// Whether the element offers to scan a barcode into the search.
    virtual bool BoxSupportForBarcode() const = 0;
    /// What a scan accepts; none when the script gives no configuration.
    virtual std::shared_ptr<const BarcodeScannerConfigurationUtility> BarcodeConfig() const = 0;
};

} // namespace Korvid
