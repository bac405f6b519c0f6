/*
 * Makes random equipment writes through saves, repeats each in the plain object `expected`, and
 * compares the two after every step. The script runs 40 saves of one to four writes; compare()
 * turns the queries and the model into sorted text and throws if they differ, both inside the open
 * save and after it ends. About one save in four throws "abandoned", and the model then goes back
 * to the JSON taken before that save.
 */
#include "support/data/TestData.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

/// Writes to the database and to plain objects alike, and throws when queries see something else than those hold.
constexpr auto Script = R"(
    const random = count => (seed = seed * 48271 % 2147483647) % count;
    const pick = list => list[random(list.length)];
    const customers = ["c1", "c2", "c3"];
    let expected = { equipment: {}, orders: { o1: null, o2: null } };
    let names = 0;

    const someEquipment = write => async api => {
        const uids = Object.keys(expected.equipment);
        if (uids.length > 0)
            await write(api, await load("Equipment", pick(uids)));
    };
    const addNew = async api => {
        const [name, customer] = [`n${++names}`, pick(customers)];
        const value = { $type: "Equipment", Name: name };
        const { $uid } = await api.addAsync(await load("Customer", customer), "Equipment", value);
        expected.equipment[$uid] = { name, customer };
    };
    const writes = [
        addNew,
        addNew,
        someEquipment((api, record) => {
            const name = expected.equipment[record.$uid].name = `n${++names}`;
            return api.updateAsync(record, { Name: name });
        }),
        someEquipment(async (api, record) => {
            const customer = expected.equipment[record.$uid].customer = pick(customers);
            await api.addAsync(await load("Customer", customer), "Equipment", record);
        }),
        someEquipment(async (api, record) => {
            const entry = expected.equipment[record.$uid];
            if (entry.customer)
                await api.removeAsync(await load("Customer", entry.customer), "Equipment", record);
            entry.customer = null;
        }),
        someEquipment((api, record) => {
            delete expected.equipment[record.$uid];
            for (const order in expected.orders) {
                if (expected.orders[order] === record.$uid)
                    expected.orders[order] = null;
            }
            return api.deleteAsync(record);
        }),
        someEquipment(async (api, record) => {
            const order = pick(["o1", "o2"]);
            expected.orders[order] = random(4) > 0 ? record.$uid : null;
            await api.setAsync(await load("Order", order), "Equipment", expected.orders[order] && record);
        }),
    ];

    async function compare() {
        const seen = [
            ...(await all("Equipment")).map(item => `${item.Name} of ${item.Customer?.$uid ?? null}`),
            ...(await all("Customer")).flatMap(
                owner => (owner.Equipment ?? []).map(item => `${owner.$uid} has ${item.Name}`)),
            ...(await all("Order")).map(order => `${order.$uid} for ${order.Equipment?.Name}`),
        ].sort().join();
        const items = Object.values(expected.equipment);
        const wanted = [
            ...items.map(item => `${item.name} of ${item.customer}`),
            ...items.filter(item => item.customer).map(item => `${item.customer} has ${item.name}`),
            ...Object.entries(expected.orders).map(([order, uid]) => `${order} for ${expected.equipment[uid]?.name}`),
        ].sort().join();
        if (seen !== wanted)
            throw new Error(`saw ${seen}\nwanted ${wanted}`);
    }

    for (let save = 0; save < 40; ++save) {
        const before = JSON.stringify(expected);
        await data.saveAsync(async api => {
            for (let count = 1 + random(4); count > 0; --count) {
                await pick(writes)(api);
                await compare();
            }
            if (random(4) === 0)
                throw "abandoned";
        }).catch(error => {
            if (error !== "abandoned")
                throw error;
            expected = JSON.parse(before);
        });
        await compare();
    }
)";

// Each random number is the previous one times 48271, modulo 2147483647, so a seed replays the
// same writes; the products stay small enough for exact JavaScript numbers. With seed 1 the first
// number is 48271, and 48271 % 4 is 3, so the first save makes 1 + 3 = 4 writes. The next,
// 182605794, is divisible by 7, so it picks the first write, addNew. Writes to existing equipment
// do nothing while there is none.
TEST(RandomWrites, QueriesAgreeWithASimpleModelAfterEveryWriteCommitAndRollback) {
    const LogCapture log(LogLevel::Warn);
    for (const int seed : {1, 20, 300}) {
        // Each seed needs fresh data, because the script starts with a model that has no equipment
        // and two orders without any.
        TestData data;
        for (const char* customer : {"c1", "c2", "c3"})
            data.Insert("Customer", customer);
        // The comparison lists both orders even without equipment, as "o1 for undefined" on either
        // side, so both must be stored and visible.
        for (const char* order : {"o1", "o2"})
            data.Insert("Order", order, {{"Status", "scheduled"}});
        // The script assigns `seed` without declaring it, so the declaration is put in front. A
        // mismatch comes back as the error's text, with what was seen and what was wanted.
        EXPECT_EQ(data.Js.ErrorOf(u"let seed = %1;"_s.arg(seed) + Script), QString()) << "seed " << seed;
    }
    // The log covers all seeds, and it can reveal an inconsistent record even where the queries
    // agree with the model.
    EXPECT_FALSE(log.Contains("Inconsistent record")) << log.Text();
}

} // namespace
} // namespace Korvid
