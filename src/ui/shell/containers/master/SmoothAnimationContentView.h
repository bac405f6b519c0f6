#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/shell/containers/animations/AnimatedElement.h"

namespace Korvid {

/// Holds one content at a time and fades a new one in over the old, which it then releases. Belongs to the UI
/// thread.
class SmoothAnimationContentView : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Usually one; two while a new content fades in over the old one.
    STORED_VALUE(ObjectList<AnimatedElement>, ContentItems)
    DERIVED_LIST(AnimatedElement, Contents, ContentItems())
    /// The newest content, or null.
    DERIVED_OBJECT(AnimatedElement, Content, ContentItems().isEmpty() ? nullptr : ContentItems().last())

public:
    static constexpr std::chrono::milliseconds AnimationSpeed{300};

    ~SmoothAnimationContentView() override;

    /// Starts the cross-fade and does not wait for it. Throws InvalidOperationException for null, which has no view.
    void SetNewContent(std::shared_ptr<AnimatedElement> content);
    /// Ends when the old content is gone. A page container that is let go is disposed.
    Task<> SetNewContentAsync(std::shared_ptr<AnimatedElement> content);
};

} // namespace Korvid
