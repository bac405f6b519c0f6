#pragma once

#include "framework/collections/ObjectList.h"
#include "screens/showcase/DemoAttachmentHandler.h"
#include "screens/showcase/ShowcaseRows.h"

#include <functional>

namespace Korvid {

class IDeviceConfiguration;
class NavigationMenuItemModel;

/// The fixed samples that the showcase's view-model shows.
namespace NativeDemoSamples {

/// Each text size of the device with its name, the largest first; equal sizes keep the order of the device's list.
ObjectList<SizeAndText> Sizes(const IDeviceConfiguration& device);
/// Every colour of the theme in the order of its values, named "Primary, Intensity500".
ObjectList<ColorAndText> Colors();
/// The text of a colour's name: its first two parts joined by ", ".
QString ColorText(const QString& name);

/// Five places to go to, "id2" marked. Choosing one runs `select` with its id.
QList<std::shared_ptr<NavigationMenuItemModel>> NavigationItems(const std::function<Task<>(QString id)>& select);

/// The six attachment samples, with their captions: a remote download, two finished uploads (one without caption),
/// two that end in temporary and permanent errors, and one without data.
struct AttachmentSample {
    DemoAttachmentHandler::Sample Transfer;
    /// The remote sample waits for a download request through its own attachment manager.
    bool HasOwner = false;
    QString Caption;
};
inline constexpr int AttachmentCount = 6;
QList<AttachmentSample> Attachments();

} // namespace NativeDemoSamples

} // namespace Korvid
