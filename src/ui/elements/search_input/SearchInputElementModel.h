#pragma once

#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/search_input/ISearchInputElementModel.h"

namespace Korvid {

/// The box that opens the search page, and the whole configuration of that page: a script's "searchInputElement"
/// `{boxHint, pageHint, pageNothingFoundHint, context, options, categories, actions, barcodeScanner}`. A script may
/// also start a search with it and no element. Belongs to the UI thread.
class SearchInputElementModel : public ElementModelBase, public ISearchInputElementModel {
    STORED_VALUE(bool, BoxSupportForBarcode, false)
    STORED_VALUE(QString, BoxHint)
    STORED_VALUE(QString, PageHint)
    STORED_VALUE(QString, PageNothingFoundHint)
    STORED_VALUE(JsObjectPtr, Actions)
    /// None while the definition gives no options.
    STORED_VALUE(std::optional<SearchInputElementOptions>, Options)
    STORED_VALUE(Value, Context, Value::Null())
    STORED_VALUE(QList<SearchInputElementCategory>, Categories)
    /// None until a definition gives a scanner.
    STORED_VALUE(std::shared_ptr<const BarcodeScannerConfigurationUtility>, BarcodeConfig)

public:
    static constexpr auto DefaultCategoryId = "Default";

    /// Replaces hints, context, actions, categories and options, which are none without `options`. A definition
    /// without `barcodeScanner` hides the scanner button but keeps its configuration. Throws
    /// JsApiInvalidUsageException for a category without caption or summary text, and for categories that share an id.
    void Update(const IJsObject& props, const IJsObject& children) override;

    /// Opens the search page without a term. A failed navigation reaches the caller.
    Task<> StartSearchAsync();
    /// The same for a tap on the box, where nobody hears of a failure: a page that cannot open shows the error page.
    Task<> OpenSearchPageAsync();
    /// Scans one code and opens the search page with what it holds. Nothing happens without a scanner or when the
    /// scan is cancelled; a failed navigation after a scan is shown in a snackbar and logged, a failed scan reaches
    /// the caller.
    Task<> BarcodeScannerFunctionAsync();

    /// The configuration, for the log.
    QString ToString() const;

    /// The script's category; "({0})" and "[{0}]" lose their brackets.
    static SearchInputElementCategory CategoryFrom(const IJsObject& category);

private:
    static Task<> NavigateToSearchPageAsync(std::shared_ptr<SearchInputElementModel> self, std::optional<QString> term);

    std::shared_ptr<IBarcodeScannerProvider> scanner_;
};

} // namespace Korvid
