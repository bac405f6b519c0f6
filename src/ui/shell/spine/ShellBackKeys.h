#pragma once

#include "navigation/views/IBackKeyHandler.h"

#include <memory>

namespace Korvid {

class IMainView;

/// The shell's part of the back key: an open popup or modal page takes it first, and the topmost page of the frame
/// may refuse to be left, as its back button would. Belongs to the UI thread.
class ShellBackKeys final : public IBackKeyHandler {
public:
    explicit ShellBackKeys(std::weak_ptr<IMainView> frame) : frame_(std::move(frame)) {}

    bool HandleBackButtonPress() override;
    Task<bool> MayLeaveCurrentViewAsync() override;

private:
    const std::weak_ptr<IMainView> frame_;
};

} // namespace Korvid
