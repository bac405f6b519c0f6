/*
 * Times how long a PDF of about 20 MB takes to its first painted page, once in a plain web view
 * and once in the attachment viewer. PdfOpening writes the generated file into a temporary folder,
 * registers the services and owns the window that both ways share. Each way hands Measure a
 * function that shows its view, and Measure waits for the page's script to report back. The
 * viewer's median over the bare one's is the figure that tells what the viewer adds.
 */
#include "attachments/handlers/AttachmentHandler.h"
#include "attachments/handlers/IAttachmentManagerInternal.h"
#include "foundation/time/DateTimeService.h"
#include "platform/files/FileManager.h"
#include "screens/attachment_viewer/ViewerViewModel.h"
#include "support/Measuring.h"
#include "support/attachments/PdfFile.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/web/HybridWebViewWithFileLoading.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

/// Tells when the page has painted its first page, as soon as it has, once the page has loaded.
constexpr auto Waiter = "(function wait() { if (document.body && document.body.dataset.state === 'painted') "
                        "Native('painted'); else setTimeout(wait, 1); })();";

/// A scanned manual: pages that are each one photo, as a 20 MB PDF.
QByteArray ScannedManual(qint64 size) {
    // The fixed seed gives the same photo on every run, and the noise keeps the JPEG from
    // shrinking to almost nothing. The remainder keeps a colour in range: at x = 1599 with noise
    // 63, 199 + 63 = 262 becomes 6.
    QImage photo(1600, 1200, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x / 8 + noise.bounded(64)) % 256, (y / 6 + noise.bounded(64)) % 256, 128));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 92);
    // A JPEG of 1,500,000 bytes gives 13 pages for 20,000,000. One larger than the wanted size
    // still gives one page.
    const int pages = int(std::max<qint64>(1, size / jpeg.size()));

    // An object's number is its place in the list plus one: the catalog is 1 and the page tree 2.
    // The tree's place is held empty until the numbers of all pages are known.
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>", {}};
    QByteArray kids;
    for (int page = 0; page < pages; ++page) {
        // Each page takes three numbers in the order of the appends below: the page, its photo,
        // its drawing commands. The first page gets 3, 4 and 5, the second starts at 6.
        const int first = int(objects.size()) + 1;
        // An image fills a unit square, which this matrix stretches to the page's width of 595 and
        // a height of 446, close to the photo's 4:3. The offset centres it: (842 - 446) / 2 = 198.
        const QByteArray draw = "q 595 0 0 446 0 198 cm /Photo Do Q";
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /XObject << /Photo " +
                       QByteArray::number(first + 1) + " 0 R >> >> /Contents " + QByteArray::number(first + 2) +
                       " 0 R >>");
        // DCTDecode takes JPEG data as it is, so the bytes go in unchanged and Length has to be
        // exactly their count.
        objects.append("<< /Type /XObject /Subtype /Image /Width 1600 /Height 1200 /ColorSpace /DeviceRGB "
                       "/BitsPerComponent 8 /Filter /DCTDecode /Length " +
                       QByteArray::number(jpeg.size()) + " >>\nstream\n" + jpeg + "\nendstream");
        objects.append("<< /Length " + QByteArray::number(draw.size()) + " >>\nstream\n" + draw + "\nendstream");
        kids += QByteArray::number(first) + " 0 R ";
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>";
    return PdfFile(objects);
}

/// A downloaded attachment asks its manager for nothing.
class IdleManager final : public IAttachmentManagerInternal {
public:
    Task<> StartDownloadAsync(std::shared_ptr<AttachmentHandler>) override { co_return; }
    void StopDownload(AttachmentHandler&) override {}
    Task<> UpdateAttachmentHandlerAsync(std::shared_ptr<AttachmentHandler>) override { co_return; }
};

// Bare and viewer runs may alternate on one object, since each shows its page anew in the same
// window and reads the same file.
class PdfOpening {
public:
    PdfOpening() : window({.Size = {1024, 768}}) {
        QDir(folder.path()).mkpath(u"attachments"_s);
        QFile file(folder.filePath(u"attachments/manual.pdf"_s));
        file.open(QIODevice::WriteOnly);
        file.write(ScannedManual(20'000'000));
        size_ = file.size();
        // The first web view starts the browser, which neither way should pay for.
        Measure([&] { return ShowBare(); });
    }

    qint64 Size() const { return size_; }

    /// The library alone in a plain web view.
    double BareMilliseconds() {
        return Measure([&] { return ShowBare(); });
    }

    /// The viewer's page for a downloaded attachment, as a user opens it.
    double ViewerMilliseconds() {
        // Making the handler and the view models is part of the measured time. The handler starts
        // out as Finished, so the file on disk stands for a completed download.
        return Measure([&] {
            const auto handler =
                Make<AttachmentHandler>(u"manual"_s, u"manual.pdf"_s, AttachmentHandler::StatusTypes::Finished,
                                        AttachmentHandler::DirectionTypes::Download, std::nullopt, u"pdf"_s, owner);
            handler->SetFileName(u"manual.pdf"_s);
            // Held in a member, because the page still shows it after this function has returned.
            viewer_ = Make<ViewerViewModel>(Make<ViewerModel>(handler, u"Manual"_s));
            window.ShowPage(u"Tambrel.Screens"_s, u"ViewerView"_s, viewer_);
            return qobject_cast<HybridWebView*>(window.Find(u"WebView"_s));
        });
    }

private:
    HybridWebView* ShowBare() {
        QQuickItem* root =
            window.ShowQml("import Tambrel.Web\nHybridWebViewWithFileLoading { functionName: "
                           "'openSimpleUrl'; contentType: 'application/pdf' }",
                           {{u"uri"_s, LocalContent::GetNativeAssetsUrlPath({u"bench"_s, u"bare.html"_s})},
                            {u"fileUri"_s, folder.filePath(u"attachments/manual.pdf"_s)}});
        return qobject_cast<HybridWebView*>(root);
    }

    /// From the start of `show` to the first page painted.
    template <class Show>
    double Measure(Show show) {
        // The callback refers to this local variable, so it has to be removed before the method
        // returns.
        bool painted = false;
        QElapsedTimer clock;
        // Started before the view is made, so that creating it counts as well.
        clock.start();
        HybridWebView* const view = show();
        view->setProperty("webViewCustomJavaScript", QString::fromLatin1(Waiter));
        view->Bridge().RegisterCallback(u"painted"_s, [&](const QString&) { painted = true; });
        WaitUntil([&] { return painted; }, std::chrono::minutes(2));
        // Taken before the callback is removed, which keeps the clean-up out of the figure.
        const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
        view->Bridge().RemoveCallback(u"painted"_s);
        return milliseconds;
    }

    // The file manager takes this folder's path, so the folder is declared before it and is
    // deleted after everything that uses it.
    QTemporaryDir folder;
    ScopedService files{Service::FileManager, std::make_shared<FileManager>(folder.path())};
    ScopedService clock{Service::DateTimeService, std::make_shared<DateTimeService>()};
    std::shared_ptr<IdleManager> owner = std::make_shared<IdleManager>();
    TestWindow window;
    std::shared_ptr<ViewerViewModel> viewer_;
    qint64 size_ = 0;
};

/// A 20 MB PDF attachment to its first painted page, against the PDF library alone in a plain web view.
void PdfFirstPage(benchmark::State& state) {
    for (auto _ : state) {
        PdfOpening opening;
        std::vector<double> bare, viewer;
        // The two ways take turns, so a slow drift of the machine touches both alike. Of five runs
        // the median is the third fastest.
        for (int run = 0; run < 5; ++run) {
            bare.push_back(opening.BareMilliseconds());
            viewer.push_back(opening.ViewerMilliseconds());
        }
        state.counters["viewer_pdf_first_page_ms"] = Median(viewer);
        state.counters["viewer_pdf_bare_page_ms"] = Median(bare);
        // Medians of 900 ms and 600 ms give 1.5.
        state.counters["viewer_pdf_first_page"] = Median(viewer) / Median(bare);
        state.counters["viewer_pdf_size_mb"] = double(opening.Size()) / 1e6;
    }
}
BENCHMARK(PdfFirstPage)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
