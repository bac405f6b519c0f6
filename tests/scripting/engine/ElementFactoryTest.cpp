/*
 * Tests the function with which scripts build element trees, first through single expressions
 * compared with JSON and then through a bundled package that registers a page and loads its rows
 * from native code. Both parts show that a failing component or table cell turns into an error
 * element or error cell in its own place, while the rest of the tree is still built.
 */
#include "foundation/values/Json.h"
#include "support/core/ExpectThrows.h"
#include "support/core/TestPaths.h"
#include "support/scripting/TestEngine.h"

namespace Korvid {
namespace {

TEST(ElementFactory, BuildsElements) {
    TestEngine js;
    // A, B and C are components that give elements of type "a", "b" and "c". The replacement map
    // belongs to the engine and outlives a call, so withReplacements clears it first; otherwise
    // pairs from an earlier case would affect the next.
    js.Load(R"(
        var create = Uiv1.create, replace = Uiv1.__internal.customReplace;
        var [A, B, C] = ["a", "b", "c"].map(type => () => ({ type }));
        function withReplacements(pairs) {
            replace.clear();
            pairs.forEach(([from, to]) => replace.set(from, to));
            return create(A, {}).type;
        })");
    // Nested child lists are flattened and null or undefined children dropped, but 0, false and ''
    // are kept. Replacements are followed in a chain until a component comes up again: A, B, A
    // ends at "a", and A, B, C, B ends at "b".
    const std::pair<const char*, const char*> cases[] = {
        {"create('section', null)", R"({"type": "section", "props": null, "children": []})"},
        {"create('s', {}, ['a', ['b', null]], undefined, 0, false, '').children", R"(["a", "b", 0, false, ""])"},
        {"create('s', {}, create(() => null, {})).children", "[]"},
        {"create(p => ({ keys: Object.keys(p), kids: p.children }), { id: 'x', layout: [1] }, [1, [2]])",
         R"({"keys": ["id", "layout"], "kids": [1, 2], "id": "x", "layout": [1]})"},
        {"create(A, null)", R"({"type": "a"})"},
        {"create(() => { throw null; }, null)", R"({"type": "errorElement", "props": {}, "children": []})"},
        {"create('dataTableElement', null).props.rows", "[]"},
        {"create('dataTableElement', { rows: [{}] }).props.errorMessage",
         R"("'columns' of a dataTableElement must be an array; it is undefined.")"},
        {"create('dataTableElement', { columns: [], rows: { r1: {} } }).props",
         R"({"columns": [], "rows": [], "errorMessage": "'rows' of a dataTableElement must be an array; it is an object."})"},
        // What is no row or column stays for the table to name and skip; a skipped column gets no cells.
        {"create('dataTableElement', { rows: [{ id: 'a', data: 1 }, 'b'], columns: [{ format: d => d + 1 }, null, "
         "{ format: () => { throw new Error('x'); } }] }).props.rows",
         R"([{"id": "a", "data": [2, {"columnIndex": 2, "message": "x", "type": "errorCell"}]}, "b"])"},
        {"create('constructor', null).props", "null"},
        {"create(undefined, { id: 'x' }).props.errorMessage",
         R"("Uiv1.create needs an element's type as a text or a component as a function; it was given undefined.")"},
        {"create(function Title() { return 'Order'; }, null).props.errorMessage",
         R"("A component gives an element as an object, or nothing; 'Title' gave a text.")"},
        {"create({}, null).props.errorMessage",
         R"("Uiv1.create needs an element's type as a text or a component as a function; it was given an object.")"},
        {"withReplacements([[A, B], [B, C]])", R"("c")"},
        {"withReplacements([[A, B], [B, A]])", R"("a")"},
        {"withReplacements([[A, B], [B, C], [C, B]])", R"("b")"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(js.Eval(expression), ParseJson(expected)) << expression;
}

TEST(ElementFactory, RunsABundledPackageAndContainsItsFailures) {
    TestEngine js;
    JsObjectPtr page;
    // Only the first limit records are returned. Valve has no site, which later makes its city
    // cell fail, and the page is called with 3, so the fourth record must not be loaded.
    const auto load = [](int limit) {
        const DateTime due = DateTime::Parse(u"2024-03-01T10:00:00Z");
        return ValueList{ValueMap{{"name", "Pump"}, {"due", due}, {"site", ValueMap{{"city", "Ulm"}}}},
                         ValueMap{{"name", "Valve"}, {"due", due}}, ValueMap{{"name", "Belt"}, {"done", true}},
                         ValueMap{{"name", "Beyond the limit"}}}
            .first(limit);
    };
    // RegisterPage hands the page's generator to the test. LoadAsync names the pool as its
    // executor, so it runs off the script thread and the page has to wait for it.
    js.Register({.Name = "orders",
                 .Methods = {
                     {"RegisterPage", [&](JsObjectPtr generator) { page = generator; }},
                     {"LoadAsync", load, Executor::Pool()},
                 }});
    // Running the package is what registers the page, so page is empty until this completes.
    Await(js->LoadCodeFromFileAsync(BuildPath("tests/scripting/bundle.js")));

    // The page's result is live in the engine; the snapshot copies it so that the checks below can
    // read it as plain native values.
    const Value result = Await(SnapshotAsync(Await(page->CallAsyncThisAsync({ValueMap{{"limit", 3}}}))));
    const Value structure = AsJsObject(result)->ToPlainValue();
    EXPECT_EQ(structure["props"]["id"], "orders");
    const Value children = structure["children"];
    ASSERT_EQ(children.AsList().size(), 4);
    EXPECT_EQ(children.At(1), ParseJson(R"({"type": "itemElement", "id": "Valve", "children": [],
                                            "props": {"title": "Valve", "due": "2024-03-01"}})"));

    // The component that threw leaves an error element at its place among its siblings. The call
    // stack must name both the component and a line of the bundle, so the failure can be found.
    const Value error = children.At(2);
    EXPECT_EQ(error["type"], "errorElement");
    EXPECT_EQ(error["id"], "customer");
    EXPECT_EQ(error["props"]["errorMessage"], "no such customer");
    EXPECT_TRUE(error["props"]["callstack"].AsString().contains(QRegularExpression(R"(Broken@.*bundle\.js:\d+)")));

    const Value table = children.At(3)["props"];
    EXPECT_TRUE(table["errorMessage"].IsNull());
    EXPECT_EQ(table["rows"].At(0), ParseJson(R"({"id": "Pump", "data": ["Pump", "Ulm"]})"));
    // The failure stays within one cell: the name in column 0 is intact, column 1 holds the error,
    // and the table as a whole reports no error.
    const Value cells = table["rows"].At(1)["data"];
    EXPECT_EQ(cells.At(0), "Valve");
    EXPECT_EQ(cells.At(1)["type"], "errorCell");
    EXPECT_EQ(cells.At(1)["columnIndex"], 1);
}

} // namespace
} // namespace Korvid
