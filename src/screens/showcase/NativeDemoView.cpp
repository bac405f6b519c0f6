/*
 * Builds the showcase page with its two data grids and ties it to the view-model that holds the
 * samples. Both grids are made in the constructor, so they exist before a model is set. SetModel
 * accepts the interface but keeps only the concrete showcase view-model, and a close of the page
 * is passed on to that model.
 */
#include "screens/showcase/NativeDemoView.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "screens/showcase/DemoGridRows.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(NativeDemoView, "Tambrel.Screens", "NativeDemoPage");

namespace {

std::shared_ptr<DataGridViewModel> PeopleGrid() {
    using enum DataTableColumnSizeMode;
    return Make<DataGridViewModel>(QList<DataGridColumn>{{.Header = u"Name"_s, .SizeMode = Auto},
                                                         {.Header = u"Age"_s, .SizeMode = Auto},
                                                         {.Header = u"Logo"_s, .Kind = DataGridColumnKind::Logo}},
                                   DemoGridRows::Cells(DemoGridRows::People()), DataGridViewModel::Options{});
}

std::shared_ptr<DataGridViewModel> ShipmentsGrid() {
    // A phone draws the lines between the cells, as its narrow columns need them.
    const bool isPhone = Service::DeviceConfiguration->Idiom() == FormFactor::Phone;
    return Make<DataGridViewModel>(
        QList<DataGridColumn>{{.Header = u"Order ID"_s, .Kind = DataGridColumnKind::Numerical},
                              {.Header = u"Ship City"_s},
                              {.Header = u"Ship Name"_s},
                              {.Header = u"Ship Country"_s}},
        DemoGridRows::Cells(DemoGridRows::Shipments()),
        DataGridViewModel::Options{.MultipleSelection = true, .ShowColumnFooters = true, .ShowGridLines = isPhone});
}

} // namespace

// The device idiom is read once, as the page is made, and decides then whether the second grid
// starts with grid lines.
NativeDemoView::NativeDemoView() : dataGrid_(PeopleGrid()), dataGrid2_(ShipmentsGrid()) {}

void NativeDemoView::SetModel(std::shared_ptr<INativeDemoViewModel> model) {
    // A null model is refused as well, since the cast of null gives null.
    auto samples = std::dynamic_pointer_cast<NativeDemoViewModel>(std::move(model));
    if (!samples)
        throw ArgumentException(u"The showcase shows only its own view-model."_s);
    SetSamples(std::move(samples));
}

Task<> NativeDemoView::NotifyGetHiddenAsync(bool isClose) {
    // The second test covers a page that closes before SetModel has given it a model.
    if (isClose && Samples())
        Samples()->Disappearing();
    return {};
}

} // namespace Korvid
