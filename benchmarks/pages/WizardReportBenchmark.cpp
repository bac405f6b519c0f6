#include "ui/controls/image_button/ImageButtonExModel.h"
#include "ui/pages/kinds/EditPageTest.h"
#include "ui/pages/kinds/wizard/WizardPageModel.h"
#include "ui/pages/segments/tabs/HtmlTabModel.h"
#include "ui/web/HybridWebView.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

/// Tells the application once the page has painted its first frame; the same in both pages.
constexpr auto PaintedSignal = "<script>(function wait() { if (window.Native) requestAnimationFrame(() => "
                               "requestAnimationFrame(() => Native('painted'))); else setTimeout(wait, 1); })();"
                               "</script>";

/// A wizard whose step A leads to a report of about 1 MB with the customer's and the engineer's signature boxes, in
/// the real page view of a real window.
class ReportRoad : public EditPageTest {
public:
    ReportRoad() : EditPageTest({.Size = {1280, 800}}) {
        data.Js.SetGlobal(u"painted"_s, Value(QString::fromLatin1(PaintedSignal)));
        data.Js.Load(uR"(
            var reports = 0;
            const rows = Array.from({ length: 8800 }, (_, row) =>
                `<tr><td>${row}</td><td>Replaced the seal of pump ${row} and checked its pressure</td>` +
                `<td>${(row * 1.25).toFixed(2)} h</td><td>ok</td></tr>`).join('');
            var report = `<!DOCTYPE html><html><head><title>Service report</title></head><body>` +
                `<h1>Service report</h1><table>${rows}</table>` +
                `<div data-signature-pad-area='customer'></div><div data-signature-pad-area='engineer'></div>` +
                `${painted}</body></html>`;
            var page = () => ({ type: 'wizardPage', props: { id: 'completion', getSteps: () => [
                { id: 'A', contentAsync: async () => ({ props: { caption: 'Checks', validate: () => ({ result: 'valid' }) },
                                                        children: [] }) },
                { id: 'report', type: 'htmlReport', contentAsync: async () => ({
                    props: { caption: 'Report', validate: () => ({ result: 'valid' }),
                             generateReportAsync: async () => (reports++, report) },
                    children: [{ type: 'signatureEdit2', id: 'customer', props: { name: 'Ada Lovelace' } },
                               { type: 'signatureEdit2', id: 'engineer', props: { name: 'Eve Engineer' } }] }) }] } });
        )"_s);
    }

    void TestBody() override {}

    qsizetype ReportSize() { return data.Js.Eval(u"report.length"_s).AsInt32(); }

    /// From Next on step A to the report's first painted frame.
    double NextToPaintedSeconds() {
        const auto host = Open({.Generator = u"(() => page())"_s});
        Settle(host);
        const auto wizard = ModelOf<WizardPageModel>(host);
        const auto shown = Make<CustomPage>(Make<CustomPageViewModel>(host));
        stack->Top = shown;
        window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, shown);
        shown->NotifyGetVisible();
        WaitUntil([&] { return window.IsShown(u"nextButton"_s); });
        window.Grab();

        bool painted = false;
        HybridWebView* view = nullptr;
        const auto start = std::chrono::steady_clock::now();
        Detach(wizard->NextButtonModel()->RunActionAsync(nullptr));
        WaitUntil(
            [&] {
                if (!view && window.IsShown(u"WebView"_s)) {
                    view = qobject_cast<HybridWebView*>(window.Find(u"WebView"_s));
                    view->Bridge().RegisterCallback(u"painted"_s, [&](const QString&) { painted = true; });
                }
                return painted;
            },
            std::chrono::minutes(2));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        finalHtml_ = std::dynamic_pointer_cast<HtmlTabModel>(wizard->CurrentTab())->WebSource();
        window.ShowQml("import QtQuick\nItem {}");
        WaitForCards();
        return seconds;
    }

    /// The same final page in a bare web view, from the same scheme.
    double BarePaintedSeconds() {
        bool painted = false;
        const auto start = std::chrono::steady_clock::now();
        auto* view = qobject_cast<HybridWebView*>(window.ShowQml("import Tambrel.Web\nHybridWebView {}"));
        view->Bridge().RegisterCallback(u"painted"_s, [&](const QString&) { painted = true; });
        view->SetSource(WebViewSource::FromHtml(finalHtml_));
        WaitUntil([&] { return painted; }, std::chrono::minutes(2));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    int Reports() { return data.Js.Eval(u"reports"_s).AsInt32(); }

private:
    QString finalHtml_;
};

/// Next on the step before a 1 MB report with two signature boxes to its first painted frame, against the bare web
/// view showing the same final page.
void WizardReportVsBare(benchmark::State& state) {
    for (auto _ : state) {
        ReportRoad road;
        // The first web view starts the browser, which neither way should pay for.
        road.NextToPaintedSeconds();
        road.BarePaintedSeconds();
        // The fastest of several runs is the one that other processes disturbed least.
        double wizard = std::numeric_limits<double>::max(), bare = wizard;
        for (int run = 0; run < 5; ++run) {
            wizard = std::min(wizard, road.NextToPaintedSeconds());
            bare = std::min(bare, road.BarePaintedSeconds());
        }
        state.counters["wizard_report_ms"] = wizard * 1000;
        state.counters["wizard_report_bare_ms"] = bare * 1000;
        state.counters["wizard_report_vs_bare"] = wizard / bare;
        state.counters["wizard_report_size_mb"] = double(road.ReportSize()) / 1e6;
    }
}
BENCHMARK(WizardReportVsBare)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
