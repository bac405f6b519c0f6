/*
 * Keeps one table from a view-model's class and a variant name to the address of its view. Add
 * writes the rows, and look-ups try the exact variant first, then the same class under an empty
 * variant. Each access goes through Rows(), which checks the calling thread first.
 */
#include "ui/theme/hosting/ViewRegistry.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/theme/application/App.h"

namespace Korvid {
namespace {

using RowKey = std::pair<const QMetaObject*, QString>;

QHash<RowKey, QUrl>& Rows() {
    // Filled while the libraries load, before the UI thread runs anything else, and only read there after.
    static const ThreadAffinity thread{ThreadAffinity::FirstUse{}};
    thread.Check();
    // Made on the first call, so a row can be added during static initialisation, whichever file's
    // initialisers run first.
    static QHash<RowKey, QUrl> rows;
    return rows;
}

} // namespace

void ViewRegistry::Add(const QMetaObject& type, const QString& module, const QString& view, const QString& variant) {
    const QUrl address = App::ViewUrl(module, view);
    // A new key gets an empty address here, so an empty one means the class had no row. Adding the
    // same address twice is accepted.
    QUrl& row = Rows()[{&type, variant}];
    if (!row.isEmpty() && row != address)
        throw ArgumentException(Format("{} is shown by '{}' already.", type.className(), row.fileName()));
    row = address;
}

bool ViewRegistry::Has(const QMetaObject& type, const QString& variant) {
    return Rows().contains({&type, variant}) || Rows().contains({&type, QString()});
}

QUrl ViewRegistry::ViewFor(const QMetaObject& type, const QString& variant) {
    auto row = Rows().constFind({&type, variant});
    if (row == Rows().cend())
        row = Rows().constFind({&type, QString()});
    if (row == Rows().cend()) {
        throw InvalidOperationException(
            Format("The resource '{}' is not present in the dictionary.", type.className()));
    }
    return *row;
}

} // namespace Korvid
