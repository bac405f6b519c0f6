#pragma once

#include "framework/observables/Observable.h"
#include "framework/observables/ObservableObject.h"

namespace Korvid {

class IJsObject;

/// The texts that a welcome or closing step shows on its placeholder, observable under the owner's property names.
/// UI thread.
class PlaceholderTexts {
public:
    explicit PlaceholderTexts(Quillmark::ObservableObject* owner);

    /// What a step's props give the placeholder, read whole before any of it is shown.
    struct Values {
        QString Icon;
        QString Subtitle1;
        QString Subtitle2;
        QString WhatsNextText;
    };

    /// `icon`, the first two entries of `subTitle` and, when `withWhatsNext`, `nextText`. Throws ArgumentException
    /// while `subTitle` has no first text.
    static Values Read(const IJsObject& props, bool withWhatsNext);
    void Show(const Values& values);

    Quillmark::Observable<QString> Icon;
    Quillmark::Observable<QString> Subtitle1;
    Quillmark::Observable<QString> Subtitle2;
    Quillmark::Observable<QString> WhatsNextText;
};

} // namespace Korvid
