/*
 * Sets the mock summary's texts once, on construction, and answers the asynchronous model request
 * without waiting for anything.
 */
#include "screens/showcase/DemoElementMocks.h"

namespace Korvid {

OverviewElementModelMock::OverviewElementModelMock() {
    SetTitle1(u"Title1"_s);
    SetTitle2(u"Title2"_s);
    SetSubTitle(u"SubTitle"_s);
    SetDescription(u"Description"_s);
}

Task<std::shared_ptr<ElementModelBase>> CustomElementModelMock::GetModelAsync() {
    co_return model_;
}

} // namespace Korvid
