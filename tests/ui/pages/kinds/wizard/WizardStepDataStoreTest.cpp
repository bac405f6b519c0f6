/*
 * Checks an ordered store of wizard steps, where a record holds a step's id with its current and
 * original values. The two helpers build records and stores, and the tests change a store and read
 * it back through its ids, its list or its answer on changed input. The tests share no fixture, so
 * each builds the stores it needs.
 */
#include "ui/pages/kinds/wizard/WizardStepDataStore.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// An undefined argument leaves the key "note" out of its map instead of storing an undefined value
// under it, so a test can give a step a current value without an original.
WizardStepDataStore::Holder Entry(const QString& id, const Value& current = {}, const Value& original = {}) {
    WizardStepDataStore::Holder holder{.Id = id};
    if (!current.IsUndefined())
        holder.CurrentValues.Append(u"note"_s, current);
    if (!original.IsUndefined())
        holder.OriginalValues.Append(u"note"_s, original);
    return holder;
}

WizardStepDataStore StoreOf(const QStringList& ids) {
    WizardStepDataStore store;
    for (const QString& id : ids)
        store.AddOrUpdate(Entry(id));
    return store;
}

TEST(WizardStepDataStoreTest, AStepStoredAgainKeepsItsPlace) {
    WizardStepDataStore store = StoreOf({u"A"_s, u"B"_s, u"C"_s});
    // B is already at index 1, so this must replace its record there: a second entry would make
    // four ids, and a removal followed by an append would give A, C, B.
    store.AddOrUpdate(Entry(u"B"_s, u"new"_s));
    EXPECT_EQ(store.Ids(), QStringList({u"A"_s, u"B"_s, u"C"_s}));
    const WizardPageDataList records = store.AsList();
    EXPECT_EQ(records[1].CurrentValues[u"note"], Value(u"new"_s));

    // An id that isn't stored removes nothing.
    store.Remove(u"X"_s);
    EXPECT_EQ(store.Ids().size(), 3);
    store.Remove(u"B"_s);
    EXPECT_EQ(store.Ids(), QStringList({u"A"_s, u"C"_s}));
}

TEST(WizardStepDataStoreTest, RemoveTillDropsTheStepAndEveryLaterOneButNeverTheFirst) {
    const struct {
        QString Id;
        QStringList Left;
    } cases[] = {
        {u"C"_s, {u"A"_s, u"B"_s}},
        {u"B"_s, {u"A"_s}},
        {u"A"_s, {u"A"_s, u"B"_s, u"C"_s, u"D"_s}},
        {u"X"_s, {u"A"_s, u"B"_s, u"C"_s, u"D"_s}},
    };
    // RemoveTill changes the store, so each case starts from a new A, B, C, D: "C" leaves A and B,
    // while the first id and an unknown one leave all four.
    for (const auto& [id, left] : cases) {
        WizardStepDataStore store = StoreOf({u"A"_s, u"B"_s, u"C"_s, u"D"_s});
        store.RemoveTill(id);
        EXPECT_EQ(store.Ids(), left) << id.toStdString();
    }
}

TEST(WizardStepDataStoreTest, TheScriptsRecordsNameEachStepAndItsTwoMaps) {
    WizardStepDataStore store;
    store.AddOrUpdate(Entry(QString(), u"x"_s, u""_s));
    const Value records = ToScriptArray(store.AsList());
    ASSERT_EQ(records.AsList().size(), 1);
    const ValueMap record = records.AsList()[0].AsMap();
    // Lists compare by position, so the order of the keys is checked too.
    EXPECT_EQ(record.Keys(), QStringList({u"id"_s, u"currentValues"_s, u"originalValues"_s}));
    EXPECT_EQ(record[u"id"], Value(u""_s)) << "a step without id is named by an empty text";
    EXPECT_EQ(record[u"currentValues"].AsMap()[u"note"], Value(u"x"_s));
    EXPECT_TRUE(ToScriptArray(WizardStepDataStore().AsList()).AsList().isEmpty());
}

TEST(WizardStepDataStoreTest, InputHasChangedWhenAStoredValueDiffersFromItsOriginal) {
    const struct {
        Value Current;
        Value Original;
        bool Changed;
    } cases[] = {
        {u"Leak"_s, u"Leak"_s, false}, {Value::Null(), Value::Null(), false},
        {u"Leak"_s, u"Drip"_s, true},  {u"5"_s, 5, true}, // no conversion between kinds of values
        {u"new"_s, Value(), false},                       // a key that the original values lack does not count
    };
    for (const auto& [current, original, changed] : cases) {
        WizardStepDataStore store = StoreOf({u"A"_s});
        // A has no values, so a difference has to be found in a step after the first.
        store.AddOrUpdate(Entry(u"B"_s, current, original));
        EXPECT_EQ(store.HaveInputsChanged(), changed) << testing::PrintToString(current);
    }
    EXPECT_FALSE(WizardStepDataStore().HaveInputsChanged());
}

} // namespace
} // namespace Korvid
