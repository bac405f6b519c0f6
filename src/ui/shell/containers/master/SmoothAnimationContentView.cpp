#include "ui/shell/containers/master/SmoothAnimationContentView.h"

#include "framework/errors/Exception.h"
#include "ui/shell/containers/animations/ShellAnimations.h"
#include "ui/shell/containers/stack/PageContainerBase.h"

namespace Korvid {

SmoothAnimationContentView::~SmoothAnimationContentView() {
    // A cross-fade that runs holds its content until it ends; ended now, it lets the content go with this.
    for (const std::shared_ptr<AnimatedElement>& content : ContentItems())
        content->AbortAnimations();
}

void SmoothAnimationContentView::SetNewContent(std::shared_ptr<AnimatedElement> content) {
    if (!content)
        throw InvalidOperationException(u"ItemTemplate not set!"_s);
    Detach(SetNewContentAsync(std::move(content)));
}

Task<> SmoothAnimationContentView::SetNewContentAsync(std::shared_ptr<AnimatedElement> content) {
    ObjectList<AnimatedElement> contents = ContentItems();
    std::shared_ptr<AnimatedElement> old = contents.isEmpty() ? nullptr : contents.last();
    content->SetOpacity(0);
    contents.append(content);
    SetContentItems(std::move(contents));

    // The contents are held by the list alone while the new one fades in, so that a fade that never ends keeps
    // neither alive.
    const std::weak_ptr<AnimatedElement> leaving = old;
    old.reset();
    const Task<> fading =
        SimultaneousStoryBoard(
            {std::make_shared<FadeToAnimation>(1.0, AnimationSpeed, QEasingCurve::InOutCubic, std::move(content))})
            .BeginAsync();
    co_await fading;
    old = leaving.lock();
    if (!old)
        co_return;
    if (auto* container = dynamic_cast<PageContainerBase*>(old.get()))
        container->Dispose();
    ObjectList<AnimatedElement> remaining = ContentItems();
    remaining.removeOne(old);
    SetContentItems(std::move(remaining));
}

} // namespace Korvid
