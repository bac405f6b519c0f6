/*
 * Holds what a script says about its search input and opens the search page with it, either
 * directly or with a scanned barcode as the term. Update reads and checks all props first and then
 * publishes them in one batch. Both ways of starting meet in NavigateToSearchPageAsync, which puts
 * this model itself into the URI, so the page reads the live element and not a copy. ToString
 * describes the state for the log entry written there.
 */
#include "ui/elements/search_input/SearchInputElementModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/components/ResolveComponentException.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/support/Format.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/elements/search_input/NavigationUriSearchPage.h"

namespace Korvid {
namespace {

// Round brackets go first, then square ones: "Found ({0})" becomes "Found {0}", and "[({0})]"
// loses both pairs. In "([{0}])" only the square pair goes, because the round one does not touch
// the placeholder when its turn comes.
QString WithoutBracketsAroundCount(QString text) {
    return text.replace(u"({0})"_s, u"{0}"_s).replace(u"[{0}]"_s, u"{0}"_s);
}

SearchInputElementOptions OptionsFrom(const IJsObject& options) {
    SearchInputElementOptions read;
    // Read as an optional to tell a missing key, which means true, from an explicit false.
    std::optional<bool> autoFocus;
    options.GetProperties("restrictToBusinessObjects", read.RestrictToBusinessObjects, "autoFocusSearchEntry",
                          autoFocus);
    read.AutoFocusSearchEntry = autoFocus.value_or(true);
    return read;
}

/// The search page holds one tab per id, so a second category of an id is refused whatever the duplicate-id setting
/// says; the last category is the one that the element adds.
void VerifyCategoryIds(const QList<SearchInputElementCategory>& categories) {
    // Relies on the default category being appended last. With two script categories, index 0
    // reads "categories[0]" and index 2 "the default category".
    const auto placeOf = [&](qsizetype index) {
        return index == categories.size() - 1 ? u"the default category"_s : Format("categories[{}]", index);
    };
    // Maps each id to the index where it first appeared, so that the message can name both places:
    // ids "a", "b", "a" are refused for categories[0] and categories[2]. A script category that
    // takes the default's id is caught as well, and two empty ids count as the same.
    QHash<QString, qsizetype> first;
    for (qsizetype index = 0; index < categories.size(); ++index) {
        const QString& id = categories[index].Id;
        if (const auto seen = first.constFind(id); seen != first.cend()) {
            throw JsApiInvalidUsageException(Format("The search category id '{}' is given twice, by {} and {}.",
                                                    Excerpt(id), placeOf(*seen), placeOf(index)));
        }
        first.insert(id, index);
    }
}

} // namespace

// Everything that may throw, from the categories to the scanner configuration, happens before the
// first setter, so a refused update leaves the earlier values in place. Keep new checks above the
// batch.
void SearchInputElementModel::Update(const IJsObject& props, const IJsObject&) {
    JsObjectPtr scanner;
    QString boxHint;
    QString pageHint;
    QString pageNothingFoundHint;
    Value context;
    JsObjectPtr options;
    QList<JsObjectPtr> categories;
    JsObjectPtr actions;
    props.GetProperties("barcodeScanner", scanner, "boxHint", boxHint, "pageHint", pageHint, "pageNothingFoundHint",
                        pageNothingFoundHint, "context", context, "options", options, "categories", categories,
                        "actions", actions);
    QList<SearchInputElementCategory> all;
    // A null entry refuses the whole update and is not skipped.
    for (const JsObjectPtr& category : categories) {
        if (!category)
            throw JsApiInvalidUsageException(u"A search category must be an object."_s);
        all.append(CategoryFrom(*category));
    }
    all.append({.Id = QString::fromLatin1(DefaultCategoryId),
                .Caption = Texts::General(u"SearchCategory_Default_Caption"_s),
                .SummaryText = Texts::General(u"SearchCategory_Default_SummaryText"_s)});
    VerifyCategoryIds(all);
    std::optional<SearchInputElementOptions> readOptions;
    if (options)
        readOptions = OptionsFrom(*options);
    // Starts from the current configuration, which is replaced only when the script gives a
    // scanner.
    std::shared_ptr<const BarcodeScannerConfigurationUtility> config = BarcodeConfig();
    if (scanner)
        config = std::make_shared<const BarcodeScannerConfigurationUtility>(*scanner);

    const ChangeBatch batch;
    SetBoxHint(boxHint);
    SetPageHint(pageHint);
    SetPageNothingFoundHint(pageNothingFoundHint);
    // Undefined is stored as null, so readers of the context have one form of "none" to deal with.
    SetContext(context.IsUndefined() ? Value::Null() : context);
    SetActions(actions);
    SetCategories(std::move(all));
    // The presence of "barcodeScanner" decides, not its content: an empty object also turns
    // scanning on.
    SetBoxSupportForBarcode(scanner != nullptr);
    // A scanner's configuration stays for the page of a later scan; options that the script drops are gone.
    SetBarcodeConfig(std::move(config));
    SetOptions(std::move(readOptions));
}

// The id is not checked here, since duplicates show only across the whole list. The texts are
// tested for null, so an empty but non-null one passes.
SearchInputElementCategory SearchInputElementModel::CategoryFrom(const IJsObject& category) {
    QString id;
    QString caption;
    QString summaryText;
    category.GetProperties("id", id, "caption", caption, "summaryText", summaryText);
    if (caption.isNull() || summaryText.isNull())
        throw JsApiInvalidUsageException(u"The search category '"_s + Excerpt(id) +
                                         u"' needs both a caption and a summaryText."_s);
    return {.Id = id,
            .Caption = WithoutBracketsAroundCount(caption),
            .SummaryText = WithoutBracketsAroundCount(summaryText)};
}

// Not a coroutine itself: it takes a shared pointer to this model at once and passes it by value,
// which keeps the model alive even if the caller drops its own. ScriptSearchStarter depends on
// this. Failures go to the caller.
Task<> SearchInputElementModel::StartSearchAsync() {
    return NavigateToSearchPageAsync(Shared(this), std::nullopt);
}

// The variant that deals with its own errors: a failure is shown on the error page, and a
// cancellation ends silently.
Task<> SearchInputElementModel::OpenSearchPageAsync() {
    const auto self = Shared(this);
    // The failure is fetched as a value because co_await is not allowed inside a catch handler,
    // and showing the error page has to be awaited.
    const std::exception_ptr failure = co_await ErrorOf(StartSearchAsync());
    if (failure && !IsCancellation(failure))
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(failure, QString());
}

// An empty optional opens the page without a term; a scan passes the text of the code.
Task<> SearchInputElementModel::NavigateToSearchPageAsync(std::shared_ptr<SearchInputElementModel> self,
                                                          std::optional<QString> term) {
    Log::LogDebug("Opening the search page for:\r\n{}", [&self] { return Excerpt(self->ToString()); });
    NavigationUriBuilder builder(NavigationPageType::SearchPage);
    const NavigationUri uri = NavigationUriSearchPage::SetModelAndSearchTerm(builder, self, std::move(term)).Create();
    co_await Service::Navigation->NavigateToAsync(uri);
}

// Scans one code and opens the search page with it. A missing scanner or a scan without a code
// ends quietly, while an error from the scan itself reaches the caller, because only the
// navigation is inside the later try block.
Task<> SearchInputElementModel::BarcodeScannerFunctionAsync() {
    const auto self = Shared(this);
    // The provider is looked up on first use and then kept. A failed lookup leaves scanner_ null,
    // so the next call tries again.
    if (!scanner_) {
        try {
            scanner_ = Service::ComponentProvider->ResolveInstance<IBarcodeScannerProvider>();
        } catch (const Quillmark::ResolveComponentException&) {
            Log::LogInfo("No barcode scanner is available to the search input element.");
            co_return;
        }
    }
    // One local pointer serves both arguments, so formats and processing come from the same
    // configuration even if an update replaces it during the scan. Without a configuration the
    // scanner gets no format list and no processing function. GetResults is not used on this path.
    const std::shared_ptr<const BarcodeScannerConfigurationUtility> config = BarcodeConfig();
    const std::optional<Barcode> code = co_await scanner_->ScanSingleBarcodeAsync(
        config ? config->BarcodeFormats() : std::nullopt, config ? config->BarcodeProcessing() : nullptr, nullptr);
    if (!code)
        co_return;
    std::exception_ptr failure;
    try {
        co_await NavigateToSearchPageAsync(self, code->Data);
    } catch (...) {
        // From here on the failure is reported, not rethrown: the user gets a snackbar, the log
        // gets the cause wrapped in an exception that says where it arose, and the task completes
        // normally.
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    Service::ViewServices->ShowSnackbar(
        Texts::General(u"SearchInputElementModel_HandleException_error_barcode_in_the_edit_field"_s));
    Log::LogFatalException(std::make_exception_ptr(
        Exception(u"Exception thrown by using the barcode scanner result in the edit field."_s, failure)));
}

// Builds one "name: value" line per property, joined by CRLF. Captions, hints and context entries
// appear in it as they are, so the text can hold whatever the script supplied.
QString SearchInputElementModel::ToString() const {
    const std::optional<SearchInputElementOptions> options = Options();
    QStringList restriction;
    // A missing restriction and an empty one look the same in the text.
    if (options && options->RestrictToBusinessObjects)
        restriction = *options->RestrictToBusinessObjects;
    QStringList categories;
    // The three texts go into a single arg call, which fills all places in one pass. With chained
    // calls, a caption containing "%3" would be taken for a placeholder.
    for (const SearchInputElementCategory& category : Categories())
        categories.append(
            u"(Id: %1, Caption: %2, SummaryText: %3)"_s.arg(category.Id, category.Caption, category.SummaryText));
    const std::shared_ptr<const BarcodeScannerConfigurationUtility> config = BarcodeConfig();
    QStringList formats;
    if (config && config->BarcodeFormats()) {
        for (const CodeFormat format : *config->BarcodeFormats())
            formats.append(NameOf(format));
    }
    const auto listOf = [](const QStringList& items) {
        return items.isEmpty() ? u"null or empty"_s : items.join(u", "_s);
    };
    QStringList contextEntries;
    const JsObjectPtr context = AsJsObject(Context());
    // The context may be a script object or a plain value, and each has its own way to give its
    // entries.
    const ValueMap entries = context ? context->ToDictionary() : Context().MapOrEmpty();
    for (const auto& [key, value] : entries)
        contextEntries.append(u"[%1: %2]"_s.arg(key, value.ToString()));
    // Without formats the last line ends after its label, unlike the other lists, which then say
    // "null or empty".
    return QStringList{u"BoxHint: "_s + BoxHint(),
                       u"PageHint: "_s + PageHint(),
                       u"PageNothingFoundHint: "_s + PageNothingFoundHint(),
                       u"BoxSupportForBarcode: "_s + (BoxSupportForBarcode() ? u"True"_s : u"False"_s),
                       u"Context: "_s + listOf(contextEntries),
                       u"Options.RestrictToBusinessObjects: "_s + listOf(restriction),
                       u"Categories: "_s + listOf(categories),
                       u"BarcodeConfig.BarcodeFormats: "_s + (formats.isEmpty() ? QString() : listOf(formats))}
        .join(u"\r\n"_s);
}

} // namespace Korvid
