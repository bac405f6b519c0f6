/*
 * Fakes the two things a search page depends on, its input element and its search manager, so that
 * a test decides what is offered and when a search ends. Each search stays pending with its term,
 * its result callback and its completion until the test answers it or its token cancels it. A test
 * looks up a search by its position in the order of calls.
 */
#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "script_api/search_manager/ISearchManager.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "ui/elements/search_input/ISearchInputElementModel.h"

namespace Korvid {

/// A search input element with the categories "A" and "B" (and the default one).
class FakeSearchInputElement : public ISearchInputElementModel {
public:
    QList<SearchInputElementCategory> Categories() const override { return categories; }
    QString PageHint() const override { return u"Search orders and customers"_s; }
    QString PageNothingFoundHint() const override { return u"Nothing found"_s; }
    JsObjectPtr Actions() const override { return nullptr; }
    std::optional<SearchInputElementOptions> Options() const override { return options; }
    Value Context() const override { return Value::Null(); }
    bool BoxSupportForBarcode() const override { return boxSupportForBarcode; }
    std::shared_ptr<const BarcodeScannerConfigurationUtility> BarcodeConfig() const override { return nullptr; }

    // The third text of each category is its summary, in which {0} takes the number of results:
    // two hits under A read as "2 orders".
    QList<SearchInputElementCategory> categories{{u"A"_s, u"Orders {0}"_s, u"{0} orders"_s},
                                                 {u"B"_s, u"Customers {0}"_s, u"{0} customers"_s},
                                                 {u"Default"_s, u"Other"_s, u"Found {0} items"_s}};
    std::optional<SearchInputElementOptions> options;
    bool boxSupportForBarcode = true;
};

/// A search whose answer the test gives, one pending search per call.
class ControlledSearchManager : public ISearchManager {
public:
    struct Pending {
        SearchTerm Term;
        ResultsAction Action;
        TaskCompletionSource<> Done;
    };

    Task<> SearchAsync(SearchTerm term, ResultsAction action, CancellationToken token) override {
        // This reference holds only until the next search is added, since a growing vector may
        // move its elements. Index into searches afresh after each new search.
        Pending& pending = searches.emplace_back(Pending{std::move(term), std::move(action), {}});
        if (!answersAfterCancellation)
            pending.Done.CancelOn(token);
        return pending.Done.GetTask();
    }

    Task<LoadedBusinessObjects> GetBusinessObjectAsync(QString, QStringList, CancellationToken) override {
        co_return LoadedBusinessObjects{};
    }

    /// Answers the search of that index with results (category, uid, relevance).
    void Answer(size_t index, const QList<std::tuple<QString, QString, double>>& results, bool withError = false) {
        std::vector<SearchResult> records;
        for (const auto& [category, uid, relevance] : results)
            records.push_back({.BusinessObjectType = u"Order"_s,
                               .BusinessObjectUid = uid,
                               .Category = category,
                               .Relevance = relevance});
        // The error travels as one more record behind the real ones, and the search still
        // completes normally.
        if (withError)
            records.push_back({.HasError = true});
        Pending& pending = searches.at(index);
        // A search that its token has already ended gets no results: its callback must not run,
        // and its completion is not set twice.
        if (pending.Done.IsCompleted())
            return;
        pending.Action(std::move(records));
        pending.Done.SetCompleted();
    }

    std::vector<Pending> searches;
    /// As the real manager, whose handlers may have run already: a cancelled search still answers, and ends well.
    bool answersAfterCancellation = false;
};

} // namespace Korvid
