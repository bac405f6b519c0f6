#pragma once

#include "framework/components/IModule.h"
#include "framework/support/Prelude.h"

#include <QStringList>

namespace Korvid {

/// The desktop's notifications, the camera, the scanner's picture and the scaling of pictures.
class UiServicesModule final : public IModule {
public:
    struct Options {
        /// A JPEG that the camera sees and every photo is a copy of, in place of the camera; empty for the camera.
        QString StandInPhoto;
        /// The codes that the scanner is shown one after another, in place of the camera's picture; none for the
        /// camera.
        QStringList StandInScannerCodes;
    };

    explicit UiServicesModule(Options options) : options_(std::move(options)) {}

    void AddSubcomponents(ComponentRepository& repository) override;

private:
    Options options_;
};

} // namespace Korvid
