/*
 * Supplies the fixed data of the showcase: text sizes, theme colours, navigation entries and
 * attachment samples. Each function builds new objects on every call and keeps no state. Sizes and
 * Colors derive their rows from the device and the theme's enumeration, while the other two lists
 * are written out here.
 */
#include "screens/showcase/NativeDemoSamples.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "ui/menus/items/NavigationMenuItemModel.h"
#include "ui/theme/icons/Icon.h"

#include <cmath>
#include <numeric>
#include <tuple>

namespace Korvid::NativeDemoSamples {

ObjectList<SizeAndText> Sizes(const IDeviceConfiguration& device) {
    const std::pair<double, QString> sizes[] = {
        {device.TitleBarHeight(), u"TitleBarHeight"_s},
        {device.Headline1(), u"Headline1"_s},
        {device.Headline2(), u"Headline2"_s},
        {device.Headline3(), u"Headline3"_s},
        {device.Headline4(), u"Headline4"_s},
        {device.Body2(), u"Body2"_s},
        {device.Body1(), u"Body1"_s},
        {device.Caption(), u"Caption"_s},
        {device.ButtonText(), u"ButtonText"_s},
        {device.ButtonTextLarge(), u"ButtonTextLarge"_s},
        {device.TabText(), u"TabText"_s},
        {device.SmallText(), u"SmallText"_s},
        {device.Label(), u"Label"_s},
        {device.MicroLabel(), u"MicroLabel"_s},
    };
    // Largest first and stable: equal sizes keep their order, and a size that is no number comes last.
    // (std::stable_sort uses what this library deprecates.)
    std::vector<int> order(std::size(sizes));
    // Positions are sorted instead of the pairs, because the rank needs each entry's original
    // place.
    std::iota(order.begin(), order.end(), 0);
    // Compares by three parts in turn: being a number, the size, and the negated position. NaN is
    // replaced by 0.0, since comparing it directly would give the sort no consistent order. With
    // 16 at positions 1 and 4, -1 is greater than -4, so position 1 comes first.
    const auto rank = [&](int index) {
        const double size = sizes[index].first;
        return std::tuple(!std::isnan(size), std::isnan(size) ? 0.0 : size, -index);
    };
    // No two ranks are equal, as the positions differ, so an unstable sort still gives one fixed
    // result.
    std::ranges::sort(order, std::greater(), rank);
    ObjectList<SizeAndText> rows;
    for (const int index : order)
        rows.append(Make<SizeAndText>(sizes[index].first, sizes[index].second));
    return rows;
}

// "Primary_Intensity500" becomes "Primary, Intensity500". Parts after the second are dropped, and
// a name without an underscore is returned unchanged.
QString ColorText(const QString& name) {
    const QStringList parts = name.split(u'_');
    return parts.size() >= 2 ? parts[0] + u", "_s + parts[1] : name;
}

ObjectList<ColorAndText> Colors() {
    ObjectList<ColorAndText> rows;
    // Relies on the styles having the values from 0 to ApplicationStyleCount - 1 without gaps.
    for (int value = 0; value < ApplicationStyleCount; ++value) {
        const auto color = ApplicationStyle(value);
        rows.append(Make<ColorAndText>(color, ColorText(NameOf(color))));
    }
    return rows;
}

QList<std::shared_ptr<NavigationMenuItemModel>> NavigationItems(const std::function<Task<>(QString id)>& select) {
    const struct {
        QString Id;
        QString Caption;
        QString Details;
        int Index;
        QString Icon;
        ColorStyle IconColor;
        bool IsSelected;
    } items[] = {
        {u"id1"_s, u"Sectional door 40"_s, u"5497621"_s, 1, Icon::Gear, ColorStyle::Accent1, false},
        {u"id2"_s, u"Loading bridge electric"_s, u"612733"_s, 2, Icon::ArrowLeft, ColorStyle::Danger, true},
        {u"id3"_s, u"Garage door 40"_s, QString(), 3, QString(), ColorStyle::Accent1, false},
        {u"id4"_s, u"Inverter 4.0"_s, u"5497621"_s, 12, QString(), ColorStyle::Accent1, false},
        {u"id5"_s, u"EV Charger 7.4 / 22"_s, u""_s, 14, QString(), ColorStyle::Accent1, false},
    };
    QList<std::shared_ptr<NavigationMenuItemModel>> models;
    // Each action captures its own copy of `select` and of the id, because the array and the
    // reference parameter may be gone by the time an entry is chosen.
    for (const auto& item : items) {
        models.append(Make<NavigationMenuItemModel>(
            item.Id, item.Caption, item.Details, item.Index, item.Icon, item.IconColor,
            [select, id = item.Id] { return select(id); }, item.IsSelected));
    }
    return models;
}

QList<AttachmentSample> Attachments() {
    using enum IAttachmentHandler::StatusTypes;
    using enum IAttachmentHandler::DirectionTypes;
    using enum IAttachmentHandler::ErrorTypes;
    // Fields left out keep the defaults of Sample, so the uid, file name and extension are shared.
    // Only the first entry is remote and has an owner; once requested, it queues for 10 steps, the
    // pending ones for 1. The last is neither remote nor pending, so its handler starts no
    // transfer and its final status and queue position are not used. The number of entries must
    // match AttachmentCount.
    return {
        {{.Status = Remote, .Direction = Download, .FinalStatus = Finished, .QueuePosition = 10}, true, u"caption"_s},
        {{.Status = Pending, .Direction = Upload, .FinalStatus = Finished, .QueuePosition = 1}, false, u"caption"_s},
        {{.Status = Pending, .Direction = Upload, .FinalStatus = Error, .ErrorType = Temporary, .QueuePosition = 1},
         false,
         u"caption"_s},
        {{.Status = Pending, .Direction = Upload, .FinalStatus = Error, .ErrorType = Permanent, .QueuePosition = 1},
         false,
         u"caption"_s},
        {{.Status = Pending, .Direction = Upload, .FinalStatus = Finished, .QueuePosition = 1}, false, QString()},
        {{.Status = WithoutData, .Direction = Upload, .FinalStatus = WithoutData, .QueuePosition = 1},
         false,
         u"No Data"_s},
    };
}

} // namespace Korvid::NativeDemoSamples
