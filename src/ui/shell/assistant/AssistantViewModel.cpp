/*
 * Works out where the assistant's popup puts its close icon and how its background spreads.
 * `PlaceAt` measures the button within its window and stores the icon's margin, padding and size.
 * The ellipse is computed from that size and margin and from `AnimationState`, so placing has to
 * come before painting.
 */
#include "ui/shell/assistant/AssistantViewModel.h"

#include "foundation/colors/ColorSpaceHelper.h"
#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace Korvid {
namespace {

/// How far the content of `button` lies from each edge of its window.
Thickness AbsoluteSpacing(QQuickItem& button) {
    const QPointF position = button.mapToScene({0, 0});
    const QQuickItem* root = button.window() ? button.window()->contentItem() : nullptr;
    const QSizeF rootSize = root ? root->size() : button.size();
    // An item that lacks one of these properties counts as having 0 there.
    const auto padding = [&](const char* side) { return button.property(side).toDouble(); };
    return {padding("leftPadding") + position.x(), padding("topPadding") + position.y(),
            rootSize.width() - button.width() - position.x() + padding("rightPadding"),
            rootSize.height() - button.height() - position.y() + padding("bottomPadding")};
}

} // namespace

void AssistantViewModel::PlaceAt(QQuickItem* anchor) {
    const Thickness spacing = anchor ? AbsoluteSpacing(*anchor) : Thickness(16);
    // Moves 15 from the margin into the padding, so that their sum stays the spacing: 40 becomes
    // 25 + 15, and the default 16 becomes 1 + 15.
    SetIconMargin(spacing + Thickness(-15));
    SetIconPadding(Thickness(15));
    SetIconSvgPadding(anchor ? Thickness(anchor->property("svgPadding").toDouble()) : Thickness(16));
    SetIconSize(anchor ? anchor->property("size").toSizeF() : Service::DeviceConfiguration->Icon24());
}

AssistantBackground AssistantViewModel::BackgroundImpl(QSizeF size, double scale) const {
    const double p = AnimationState();
    const QSizeF icon = IconSize();
    const Thickness margin = IconMargin();
    const double cx = size.width() - (icon.width() * 0.5 + margin.Right) * scale;
    const double cy = (icon.height() * 0.5 + margin.Top) * scale;
    // The ellipse ends 25 units above the bottom, and passes through the left edge 85 units above it.
    const double a0 = size.height() - cy - 25 * scale;
    const double b0 = size.height() - cy - 85 * scale;
    const double a = a0 * p;
    if (p < 0.5)
        return {cx, cy, a, a};
    // Solves (cx / r)² + (b0 / a0)² = 1 for r, the horizontal semi-axis of the full ellipse. With
    // a0 = 100, b0 = 40 and cx = 275, r is about 300. At p = 1 the semi-axes are exactly a0 and r.
    const double r = std::sqrt(a0 * a0 * cx * cx / (a0 * a0 - b0 * b0));
    return {cx, cy, a, a + (r - a) * p};
}

QColor AssistantViewModel::BackgroundColorAt(double animationState) {
    return ColorSpaceHelper::MixColors(QColor(255, 255, 255, 0), QColor::fromRgbF(0, 0, 0, 0.5), animationState);
}

} // namespace Korvid
