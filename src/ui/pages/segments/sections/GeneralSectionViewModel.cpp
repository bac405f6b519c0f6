/*
 * Ties the view-model of a section's header row to its QML view and builds the header's title
 * paragraph from two separately styled spans.
 */
#include "ui/pages/segments/sections/GeneralSectionViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/text/PlainTextSpan.h"

namespace Korvid {

REGISTER_VIEW(GeneralSectionViewModel, "Tambrel.Pages", "GeneralSectionView");

// The base is initialised before `section_`, so it takes a copy and only then is `model` moved;
// moving it into the base call would leave `section_` null.
GeneralSectionViewModel::GeneralSectionViewModel(std::shared_ptr<GeneralSectionModel> model)
    : SectionViewModelBase(model), section_(std::move(model)) {}

QString GeneralSectionViewModel::TitleMarkupImpl(const QString& title, const QColor& titleColor, int titleSize,
                                                 const QString& subTitle, const QColor& subTitleColor,
                                                 int subTitleSize) {
    // HexArgb keeps the colour's alpha: opaque red at size 14 gives "color:#ffff0000;
    // font-size:14px".
    const auto span = [](const QString& text, const QColor& color, int size) {
        return PlainTextSpan(text,
                             u"color:%1; font-size:%2px;"_s.arg(color.name(QColor::HexArgb), QString::number(size)));
    };
    // A space and a zero-width no-break space, which stand beside the title's own spaces.
    return span(title, titleColor, titleSize) + PlainTextSpan(u" \uFEFF"_s) +
           span(subTitle, subTitleColor, subTitleSize);
}

} // namespace Korvid
