/*
 * Names a change's source for scripts; anything but `UpdateData` yields "user".
 */
#include "ui/edits/utils/ValueChangedSource.h"

namespace Korvid {

QString ScriptNameOf(ValueChangedSource source) {
    return source == ValueChangedSource::UpdateData ? u"updateData"_s : u"user"_s;
}

} // namespace Korvid
