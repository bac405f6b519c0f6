#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/theme/buttons/ButtonStyles.h"

#include <qqmlregistration.h>

#include <array>

namespace Korvid {

/// One row of the text-button samples: a button and its large twin, in one style. Immutable; UI thread.
class TextButtonSample : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Caption, caption_)
    DERIVED_PROPERTY(QString, LargeCaption, largeCaption_)
    DERIVED_PROPERTY(Korvid::ButtonStyle, Style, style_)
    DERIVED_PROPERTY(bool, IsEnabled, isEnabled_)
    DERIVED_PROPERTY(QString, AutomationId, automationId_)
    DERIVED_PROPERTY(QString, LargeAutomationId, largeAutomationId_)

public:
    TextButtonSample(QString caption, QString largeCaption, ButtonStyle style, bool isEnabled, QString automationId,
                     QString largeAutomationId);

private:
    const QString caption_;
    const QString largeCaption_;
    const ButtonStyle style_;
    const bool isEnabled_;
    const QString automationId_;
    const QString largeAutomationId_;
};

/// A titled group of text-button samples in one look. Immutable; UI thread.
class TextButtonGroup : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, title_)
    DERIVED_PROPERTY(QString, AutomationId, automationId_)
    /// Above the title: more for a tab's first group.
    DERIVED_PROPERTY(double, TopMargin, topMargin_)
    DERIVED_LIST(TextButtonSample, Samples, samples_)

public:
    TextButtonGroup(QString title, QString automationId, double topMargin, ObjectList<TextButtonSample> samples);

private:
    const QString title_;
    const QString automationId_;
    const double topMargin_;
    const ObjectList<TextButtonSample> samples_;
};

/// The groups of the two text-button tabs.
namespace TextButtonSamples {

/// Contained, outline, outline on white and text, as the primary buttons have them.
ObjectList<TextButtonGroup> Positive();
/// The contained look alone, the only one of the secondary buttons.
ObjectList<TextButtonGroup> Negative();

} // namespace TextButtonSamples

} // namespace Korvid
