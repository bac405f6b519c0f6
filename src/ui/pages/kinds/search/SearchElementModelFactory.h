#pragma once

#include "script_api/search_manager/IElementModelFactory.h"

namespace Korvid {

/// Makes the elements of search results through the page elements' factory. UI thread.
class SearchElementModelFactory : public IElementModelFactory {
public:
    std::shared_ptr<ObservableObject> GetModel(QString type, JsObjectPtr props) override;
    std::shared_ptr<ObservableObject> GetErrorElementModel(std::exception_ptr error) override;
};

} // namespace Korvid
