#include "navigation/views/INavigationView.h"
#include "platform/http/HttpClientProvider.h"
#include "screens/online_page/OnlinePageFakes.h"
#include "screens/online_page/OnlinePageProvider.h"
#include "support/Measuring.h"
#include "support/devhub/TestBackend.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/web/HybridWebView.h"
#include "ui/web/html/WebUtils.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

/// Tells the application once the page has painted a frame; the same in both views.
constexpr auto PaintedSignal = "<script>(function wait() { if (window.Native) requestAnimationFrame(() => "
                               "requestAnimationFrame(() => Native('painted'))); else setTimeout(wait, 1); })();"
                               "</script>";

/// A page of the backend of about 1 MB: a table of the units of a site and their last visits.
QByteArray LargePage() {
    QByteArray rows;
    for (int row = 0; rows.size() < 1'000'000; ++row) {
        rows += "<tr><td>" + QByteArray::number(row) + "</td><td>Replaced the seal of pump " + QByteArray::number(row) +
                " and checked its pressure</td><td>" + QByteArray::number(row * 1.25, 'f', 2) +
                " h</td><td>ok</td></tr>";
    }
    return "<!DOCTYPE html><html><head><title>Service history</title></head><body><h1>Service history</h1><table>" +
           rows + "</table>" + PaintedSignal + "</body></html>";
}

/// Shows each online page that it is asked for in the window, as the shell's navigation does.
class ShowingNavigation final : public FakeNavigation {
public:
    explicit ShowingNavigation(TestWindow& window) : window_(window) {}

    std::weak_ptr<OnlinePageProvider> Provider;
    std::shared_ptr<INavigationView> Shown;

    Task<> NavigateToRootAsync(NavigationUri uri, std::optional<QString> module, bool sidebar) override {
        Shown = co_await Provider.lock()->GetViewAsync(uri);
        window_.ShowPage(u"Tambrel.Screens"_s, u"OnlinePageView"_s, Shown->Content());
        co_await FakeNavigation::NavigateToRootAsync(uri, module, sidebar);
    }

private:
    TestWindow& window_;
};

class OnlinePageRoads {
public:
    OnlinePageRoads() : window({.Size = {1280, 800}}) {
        backend.Route(u"/portal/large"_s, [page = LargePage()](const DevHub::Request&) {
            return DevHub::Response::Bytes(200, page, "text/html; charset=utf-8");
        });
        rig.SignIn->BaseUrl = QUrl(backend.Url());
        auto dependencies = rig.Dependencies();
        dependencies.Navigation = navigation;
        dependencies.CustomJavaScript = WebUtils::GetOnlinePageJavaScriptCode(u"1.2.3.4"_s, u"1.2.3"_s);
        provider = std::make_shared<OnlinePageProvider>(dependencies);
        navigation->Provider = provider;
        // The first web view starts the browser, which neither way should pay for.
        Measure([&] { return ShowBare(); });
    }

    /// From the call that the script's showOnlinePageAsync makes to the page's first painted frame.
    double OnlinePageMilliseconds() {
        return Measure([&] {
            Detach(provider->ShowOnlinePageAsync(QUrl(u"portal/large"_s), u"History"_s, true));
            WaitUntil([&] { return window.Find(u"WebView"_s) != nullptr; });
            return qobject_cast<HybridWebView*>(window.Find(u"WebView"_s));
        });
    }

    /// The same address in a web view of its own.
    double BareMilliseconds() {
        return Measure([&] { return ShowBare(); });
    }

private:
    HybridWebView* ShowBare() {
        return qobject_cast<HybridWebView*>(window.ShowQml("import Tambrel.Web\nHybridWebView {}",
                                                           {{u"uri"_s, QUrl(backend.Url() + u"/portal/large"_s)}}));
    }

    template <class Show>
    double Measure(Show show) {
        // Neither starts with the other's page on screen.
        window.ShowQml("import QtQuick\nItem {}");
        navigation->Shown.reset();
        bool painted = false;
        QElapsedTimer clock;
        clock.start();
        HybridWebView* const view = show();
        view->Bridge().RegisterCallback(u"painted"_s, [&](const QString&) { painted = true; });
        WaitUntil([&] { return painted; }, std::chrono::minutes(2));
        const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
        view->Bridge().RemoveCallback(u"painted"_s);
        return milliseconds;
    }

    TestBackend backend;
    ScopedService http{Service::HttpClientProvider, std::make_shared<HttpClientProvider>()};
    TestWindow window;
    OnlinePageRig rig;
    std::shared_ptr<ShowingNavigation> navigation = std::make_shared<ShowingNavigation>(window);
    std::shared_ptr<OnlinePageProvider> provider;
};

/// A 1 MB page of the local backend as an online page, from the provider's call to the first painted frame, against a
/// bare web view loading the same address.
void OnlinePageVsBareView(benchmark::State& state) {
    for (auto _ : state) {
        OnlinePageRoads roads;
        std::vector<double> online, bare;
        for (int run = 0; run < 7; ++run) {
            online.push_back(roads.OnlinePageMilliseconds());
            bare.push_back(roads.BareMilliseconds());
        }
        state.counters["online_page_ms"] = Median(online);
        state.counters["online_page_bare_ms"] = Median(bare);
        state.counters["online_page_vs_bare_view"] = Median(online) / Median(bare);
    }
}
BENCHMARK(OnlinePageVsBareView)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
