#pragma once

#include "ui/pages/segments/sections/ISectionModel.h"

namespace Korvid {

/// Turns a script's section into its model and gives each section model its view-model. Reached as
/// Service::UiSectionFactory. For the UI thread.
class IUiSectionFactory {
public:
    virtual ~IUiSectionFactory() = default;

    /// Whether `type` names a section that a script may declare: "section" alone, in that case.
    virtual bool IsSectionTypeSupported(const QString& type) const = 0;
    /// A new model of that kind; null for a keyword that names none. JsApiInvalidUsageException for wrong input.
    virtual std::shared_ptr<ISectionModel> GetSectionModel(const QString& type, const IJsObject& props,
                                                           double sortOrder) = 0;
    /// The one view-model of a live section model; null for null.
    virtual std::shared_ptr<ISectionViewModel> GetSectionViewModel(const std::shared_ptr<ISectionModel>& model) = 0;
};

/// The sections of script pages: "section" gives a `GeneralSectionModel`, and the view-models are those of
/// `SectionViewModels`. Start-up sets it as Service::UiSectionFactory.
class SectionFactory final : public IUiSectionFactory {
public:
    bool IsSectionTypeSupported(const QString& type) const override;
    std::shared_ptr<ISectionModel> GetSectionModel(const QString& type, const IJsObject& props,
                                                   double sortOrder) override;
    std::shared_ptr<ISectionViewModel> GetSectionViewModel(const std::shared_ptr<ISectionModel>& model) override;
};

} // namespace Korvid
