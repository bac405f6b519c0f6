#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewProperty.h"
#include "ui/pages/segments/tabs/ITabModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

class TabbedHeaderViewModel;

/// One tab of a header's tab strip. UI thread.
class TabButtonViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    DERIVED_PROPERTY(QString, Caption, tab_->Caption())

public:
    TabButtonViewModel(std::shared_ptr<ITabModel> tab, TabbedHeaderViewModel* header);

    /// "tab:" and the tab's id.
    QString Id() const { return id_; }
    /// The header whose strip shows the tab; null once that is gone.
    TabbedHeaderViewModel* Header() const;

private:
    std::shared_ptr<ITabModel> tab_;
    QPointer<QObject> header_;
    QString id_;
};

} // namespace Korvid
