#pragma once

#include <QObject>
#include <QUrl>

namespace Korvid {

/// Knows which view shows each kind of view-model. It is filled while the libraries load, and read on the UI thread.
///
/// A view has a `viewModel` property, and several classes may share one. A class that is shown differently in some
/// place has a further row under a variant's name, which the ViewHost of that place asks for.
class ViewRegistry {
public:
    /// Throws ArgumentException if the class has another view already.
    template <class ViewModel>
    static void Add(const QString& module, const QString& view, const QString& variant = {}) {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<ViewModel>::Value, "Without Q_OBJECT, it would pass for its base.");
        Add(ViewModel::staticMetaObject, module, view, variant);
    }

    /// The variant's view, or else the usual one. A base class's row does not count. Throws InvalidOperationException
    /// for a class without a row.
    static QUrl ViewFor(const QMetaObject& type, const QString& variant = {});
    /// Whether ViewFor has a view for the class.
    static bool Has(const QMetaObject& type, const QString& variant = {});

private:
    static void Add(const QMetaObject& type, const QString& module, const QString& view, const QString& variant);
};

} // namespace Korvid

/// REGISTER_VIEW(ViewModel, module, view[, variant]) goes into a .cpp file of the view's library, outside any function:
///
///     REGISTER_VIEW(ItemElementViewModel, "Tambrel.Elements", "ItemElementView");
#define REGISTER_VIEW(ViewModel, ...)                                                                                  \
    [[maybe_unused]] static const bool KORVID_VIEW_ROW(__COUNTER__) =                                                  \
        (::Korvid::ViewRegistry::Add<ViewModel>(__VA_ARGS__), true)
#define KORVID_VIEW_ROW(number) KORVID_VIEW_ROW_NAME(number)
#define KORVID_VIEW_ROW_NAME(number) IsViewRegistered##number
