#pragma once

#include "framework/tasks/Task.h"
#include "platform/files/FileInfo.h"

#include <optional>

namespace Korvid {

/// The folder where the picker of `IPickerService` opens, and the kinds of file that it offers as filters.
enum class PickerStartLocation { None = 0, Images = 1, Videos = 2, Documents = 3 };

/// Lets the user pick one file, starting in the user's folder for a kind of file. Any thread.
class IPickerService {
public:
    virtual ~IPickerService() = default;

    /// Any kind of file can be picked; the location's kinds only add filters. Nothing when the user cancels.
    virtual Task<std::optional<FileInfo>>
    PickFromGalleryAsync(PickerStartLocation pickerStartLocation = PickerStartLocation::None) = 0;
};

} // namespace Korvid
