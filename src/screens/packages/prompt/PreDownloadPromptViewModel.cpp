#include "screens/packages/prompt/PreDownloadPromptViewModel.h"

#include "foundation/texts/Texts.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(PreDownloadPromptViewModel, "Tambrel.Screens", "PreDownloadPromptView");

PreDownloadPromptViewModel::PreDownloadPromptViewModel(std::optional<qint64> size, std::function<Task<>()> onContinue)
    : text_(Texts::General(u"PreDownloadPromptText"_s, SizeText(size))), onContinue_(std::move(onContinue)) {}

QString PreDownloadPromptViewModel::SizeText(std::optional<qint64> size) {
    static constexpr std::pair<double, const char*> Units[] = {{1e15, "PB"}, {1e12, "TB"}, {1e9, "GB"},
                                                               {1e6, "MB"},  {1e3, "KB"},  {1, "B"}};
    const double bytes = double(size.value_or(0));
    QLocale locale = Texts::Language().Locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const auto& [factor, unit] : Units) {
        if (bytes >= factor) {
            // "0.##": at most two decimals, and no trailing zeros.
            const double value = std::round(bytes / factor * 100) / 100;
            return locale.toString(value, 'f', QLocale::FloatingPointShortest) + u' ' + QString::fromLatin1(unit);
        }
    }
    return locale.toString(bytes * 8, 'f', QLocale::FloatingPointShortest) + u" b"_s;
}

} // namespace Korvid
