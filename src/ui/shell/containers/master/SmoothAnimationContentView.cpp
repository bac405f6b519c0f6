#include "ui/shell/containers/master/SmoothAnimationContentView.h"

#include "framework/errors/Exception.h"
#include "ui/shell/containers/animations/ShellAnimations.h"
#include "ui/shell/containers/stack/PageContainerBase.h"

namespace Korvid {

void SmoothAnimationContentView::SetNewContent(std::shared_ptr<AnimatedElement> content) {
    if (!content)
        throw InvalidOperationException(u"ItemTemplate not set!"_s);
    Detach(SetNewContentAsync(std::move(content)));
}

Task<> SmoothAnimationContentView::SetNewContentAsync(std::shared_ptr<AnimatedElement> content) {
    ObjectList<AnimatedElement> contents = ContentItems();
    const std::shared_ptr<AnimatedElement> old = contents.isEmpty() ? nullptr : contents.last();
    content->SetOpacity(0);
    contents.append(content);
    SetContentItems(std::move(contents));

    co_await SimultaneousStoryBoard(
        {std::make_shared<FadeToAnimation>(1.0, AnimationSpeed, QEasingCurve::InOutCubic, content)})
        .Begin();
    if (!old)
        co_return;
    if (auto* container = dynamic_cast<PageContainerBase*>(old.get()))
        container->Dispose();
    ObjectList<AnimatedElement> remaining = ContentItems();
    remaining.removeOne(old);
    SetContentItems(std::move(remaining));
}

} // namespace Korvid
