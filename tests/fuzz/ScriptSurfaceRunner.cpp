#include "foundation/culture/CultureService.h"
#include "foundation/services/ComponentProvider.h"
#include "foundation/time/DateTimeService.h"
#include "framework/components/ComponentRepository.h"
#include "framework/errors/Exception.h"
#include "platform/crashes/CrashCapture.h"
#include "platform/crashes/CrashSymbols.h"
#include "platform/images/ImageService.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <ctime>

namespace Korvid {
namespace {

/// Writes one line to the driver at once, so that it knows which case was running when the process died.
void Tell(const QByteArray& line) {
    fwrite(line.constData(), 1, line.size(), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

QJsonArray ToJson(const QStringList& texts) {
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

/// Runs the cases of the file that FUZZ_SCRIPTS_CASES names, one JSON object a line, `{ first, second, press }`:
/// the page generator of the first run and the one that replaces it for the update, both as script source, and
/// whether to press the page's main control. Each case renders its first page, updates it once, presses the control
/// and closes; what it showed and logged is written as "@@end <n> <json>", after "@@begin <n>".
class ScriptSurfaceRunner : public PageKindsTest {
protected:
    ScriptSurfaceRunner() : PageKindsTest({.Size = {1000, 700}}) {
        repository_.AddComponent<ImageService, IImageService>();
    }

    void RunCase(const QJsonObject& description, QJsonObject& outcome) {
        QStringList cards;
        const auto lookForErrorCards = [&] {
            for (QQuickItem* message : window.FindAll(u"errorMessage"_s))
                cards.append(message->property("text").toString());
        };
        auto host = OpenPage(description[u"first"_s].toString());
        auto page = ShowInWindow(host);
        WaitForCards();
        window.Settle();
        lookForErrorCards();

        Update(host, description[u"second"_s].toString());
        WaitForCards();
        window.Settle();
        lookForErrorCards();

        if (description[u"press"_s].toBool())
            outcome[u"pressed"_s] = Press(description[u"target"_s].toString());
        WaitForCards();
        window.Settle();
        lookForErrorCards();

        window.ShowQml("Item {}");
        page.reset();
        host.reset();
        WaitForCards();
        cards.removeDuplicates();
        outcome[u"errorCards"_s] = ToJson(cards);
    }

    /// Replaces the page's description and lets the page run again. A wizard is built once, and may not run.
    void Update(const std::shared_ptr<CustomPageModel>& host, const QString& page) {
        data.Js.Load(u"page = "_s + page + u";"_s);
        const int runs = Runs();
        host->UpdatePage(u"fuzz"_s);
        try {
            WaitUntil([&] { return Runs() > runs; }, std::chrono::seconds(2));
        } catch (const TimeoutException&) {
        }
        Settle(host);
    }

    /// Clicks the element of this object name if it shows, then the page's own main button; says what it clicked.
    QString Press(const QString& target) {
        QStringList pressed;
        for (const QString& name : {target, u"primaryAction"_s, u"primaryButton"_s, u"nextButton"_s}) {
            if (name.isEmpty() || !window.IsShown(name))
                continue;
            window.Click(name);
            WaitForCards();
            window.Settle();
            pressed.append(name);
        }
        return pressed.join(u' ');
    }

private:
    ComponentRepository repository_;
    ScopedService components_{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository_)};
    ScopedService elementFooters_{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
    ScopedService cultures_{Service::CultureService, std::make_shared<CultureService>()};
    ScopedService clock_{Service::DateTimeService, std::make_shared<DateTimeService>()};
};

TEST_F(ScriptSurfaceRunner, RunsTheCases) {
    const QString path = qEnvironmentVariable("FUZZ_SCRIPTS_CASES");
    if (path.isEmpty())
        GTEST_SKIP() << "FUZZ_SCRIPTS_CASES names no file of cases";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QList<QByteArray> lines = file.readAll().split('\n');
    int number = 0;
    for (const QByteArray& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject description = QJsonDocument::fromJson(line).object();
        Tell("@@begin " + QByteArray::number(number));
        QJsonObject outcome;
        {
            const LogCapture log(LogLevel::Warn);
            try {
                RunCase(description, outcome);
            } catch (...) {
                outcome[u"exception"_s] = MessageOf(std::current_exception());
            }
            // A failed case may leave cards on their way; they end before the next case's.
            try {
                WaitForCards();
            } catch (...) {
            }
            outcome[u"log"_s] = ToJson(log.Messages(LogLevel::Warn));
        }
        outcome[u"errorPages"_s] = ToJson(std::exchange(menuViews->ErrorPages, {}));
        outcome[u"viewWarnings"_s] = ToJson(window.TakeWarnings());
        menuViews->Snackbars.clear();
        Tell("@@end " + QByteArray::number(number) + ' ' + QJsonDocument(outcome).toJson(QJsonDocument::Compact));
        ++number;
    }
}

/// With FUZZ_SCRIPTS_SYMBOLIZE=<report stem>, prints the frames of that crash report, one a line.
TEST(ScriptSurfaceCrash, Describes) {
    const QString stem = qEnvironmentVariable("FUZZ_SCRIPTS_SYMBOLIZE");
    if (stem.isEmpty())
        GTEST_SKIP();
    QFile frames(stem + u".frames"_s);
    QFile maps(stem + u".maps"_s);
    ASSERT_TRUE(frames.open(QIODevice::ReadOnly) && maps.open(QIODevice::ReadOnly));
    const QByteArray raw = frames.readAll();
    std::vector<quintptr> pointers(raw.size() / sizeof(quintptr));
    memcpy(pointers.data(), raw.constData(), pointers.size() * sizeof(quintptr));
    for (const QString& frame : CrashSymbols::Describe(pointers, maps.readAll(), std::time(nullptr)))
        Tell("@@frame " + frame.toUtf8());
}

/// The crash handler writes its report where the driver looks for it.
const bool CrashesCaught = [] {
    const QString folder = qEnvironmentVariable("FUZZ_SCRIPTS_CRASHES");
    return !folder.isEmpty() && CrashCapture::Install({.Folder = folder, .Version = u"fuzz"_s});
}();

} // namespace
} // namespace Korvid
