// The module "data/v1" as packages see it.
"use strict";

/** Remembers the results of `action(record, ...rest)` on the record itself, for as long as that object lives. */
function createCachedFunction(action) {
    // Else the mistake would surface only at the first call, far from where it was made.
    if (typeof action !== "function")
        throw argumentError("createCachedFunction", "action", "a function", action);
    const cacheKey = Symbol("cached results");
    return (record, ...rest) => {
        if (record === null || typeof record !== "object")
            throw argumentError("a cached function", "record", "an object", record);
        // Not enumerable, so that a changed copy of the record does not inherit the results.
        if (!Object.hasOwn(record, cacheKey))
            Object.defineProperty(record, cacheKey, { value: new Map() });
        const results = record[cacheKey];
        const key = JSON.stringify(rest);
        if (!results.get(key)) {
            let result = action(record, ...rest);
            // A promise is shared while it runs, but one that fails is forgotten, as a throw is: records keep their
            // identity across pages, and a failure kept here would outlast the query that met it. The failure still
            // reaches whoever awaits it, and one that nobody handles is still reported as such.
            if (result instanceof Promise) {
                const shared = result.catch(error => {
                    if (results.get(key) === shared)
                        results.delete(key);
                    throw error;
                });
                result = shared;
            }
            results.set(key, result);
        }
        return results.get(key);
    };
}

// The client counts a write's arguments after the save's id, and knows the two ways of attaching by their own names,
// so the kinds that it takes are checked here, where a refusal names the argument and the function as scripts call
// them. Null and undefined go on to the client, which says what each of them lacks.
const record = name => [name, "a record", value => typeof value === "object"];
const text = name => [name, "a text", value => typeof value === "string"];
const writeParameters = {
    removeAsync: [record("record"), text("relation"), record("value")],
    addAsync: [record("record"), text("relation"), record("value")],
    setAsync: [record("record"), text("lookup"), record("value")],
    updateAsync: [record("record"), ["values", "an object of fields", value => typeof value === "object"]],
    deleteAsync: [record("record")],
    createRootAsync: [text("type"), record("value")],
    addAttachmentAsync: [record("record"), record("value"), text("binaryData")],
};

/**
 * What a write gives its script: its promise, which tells whether the script took its failure up. Awaiting it, `catch`,
 * a `then` with a failure handler and the combinators of `Promise` each hand it a failure handler; `finally` and a `then`
 * without one pass the failure on to the promise that they give.
 */
class WriteOutcome extends Promise {
    // What the script derives from it is a plain promise.
    static get [Symbol.species]() {
        return Promise;
    }

    then(onFulfilled, onRejected) {
        if (typeof onRejected === "function")
            heardWrites.add(this);
        return super.then(onFulfilled, onRejected);
    }

    finally(onFinally) {
        return Promise.prototype.then.call(this).finally(onFinally);
    }
}
const heardWrites = new WeakSet();

const isCount = value => Number.isSafeInteger(value) && value >= 0;

exports.wrapNativeInterface = native => {
    /** Each step gives a new query, so one that is kept can be continued in several ways. */
    function filterQuery(type, filterJson, additions) {
        const adding = addition => filterQuery(type, filterJson, [...additions, addition]);
        return {
            sort: (field, order) => {
                // Checked here, where the mistake is made: any other order would sort downwards without a word.
                if (typeof field !== "string")
                    throw argumentError("sort", "field", "the name of a field", field);
                if (order !== "ascending" && order !== "descending")
                    throw argumentError("sort", "order", "\"ascending\" or \"descending\"", order);
                return adding({ additionType: "sort", field, order });
            },
            limit: (limit, offset) => {
                // A negative limit would be no limit at all, and a negative offset none.
                if (!isCount(limit))
                    throw argumentError("limit", "limit", "a whole number of 0 or more", limit);
                if (offset !== undefined && offset !== null && !isCount(offset))
                    throw argumentError("limit", "offset", "a whole number of 0 or more", offset);
                return adding({ additionType: "limit", limit, offset });
            },
            executeAsync: () =>
                native.queryBusinessObjectByFilterAsync(type, filterJson, additions.length > 0 ? additions : null),
        };
    }

    /**
     * `writes` receives each write that is started, with the outcome that its script was given and `ended`, which
     * settles once the write has and tells whether it failed.
     */
    function writeApi(id, isFinished, writes) {
        const operations = {
            removeAsync: (record, property, value) => native.removeAsync(id, record, property, value),
            addAsync: (record, property, value) => native.addAsync(id, record, property, value),
            setAsync: (record, property, value) => native.setAsync(id, record, property, value),
            updateAsync: (record, values) => native.updateAsync(id, record, values),
            deleteAsync: record => native.deleteAsync(id, record),
            createRootAsync: (boName, value) => native.createRootAsync(id, boName, value),
            addAttachmentAsync: (record, value, binaryData) => binaryData === null || binaryData === undefined
                ? native.addExistingAttachmentAsync(id, record, value)
                : native.addNewAttachmentAsync(id, record, value, binaryData),
        };
        const guarded = (name, operation) => (...args) => {
            if (isFinished()) {
                const message = `Error: ${name} called after runAsync is finished`;
                console.log(message);
                throw new Error(message);
            }
            const index = writeParameters[name].findIndex(([, , fits], i) => args[i] != null && !fits(args[i]));
            let written;
            if (index >= 0) {
                const [argument, expected] = writeParameters[name][index];
                written = Promise.reject(argumentError(name, argument, expected, args[index]));
            } else {
                written = operation(...args);
            }
            let ended;
            const outcome = new WriteOutcome((resolve, reject) => {
                ended = written.then(
                    value => {
                        resolve(value);
                        return { failed: false };
                    },
                    error => {
                        reject(error);
                        return { failed: true, error };
                    });
            });
            writes.push({ outcome, ended });
            return outcome;
        };
        return Object.fromEntries(Object.entries(operations).map(([name, run]) => [name, guarded(name, run)]));
    }

    // The save whose `runAsync` is running up to its first wait. A save started there belongs to that function, which
    // would wait for it for ever while it holds the lock that the new one waits for, and the database with it.
    let runningSave = null;

    /** Commits all that `runAsync` writes, or nothing. */
    async function saveAsync(runAsync) {
        // Refused before a transaction is opened for it.
        if (typeof runAsync !== "function")
            throw argumentError("saveAsync", "runAsync", "a function", runAsync);
        if (runningSave !== null) {
            throw new Error(
                `saveAsync called inside the runAsync of save ${runningSave}; write through the api it was given`);
        }
        const id = await native.startSaveAsync();
        let runAsyncFinished = false;
        const writes = [];
        try {
            console.log(`Before runAsync, id=${id}`);
            let running;
            runningSave = id;
            try {
                running = runAsync(writeApi(id, () => runAsyncFinished, writes));
            } finally {
                runningSave = null;
            }
            // A save can end before its function, which may never settle: it is rolled back on the script's behalf
            // when it idles while others wait for it, or when its editing session is rolled back.
            const ended = native.endOfSaveAsync(id);
            await Promise.race([running, ended]);
            console.log(`After runAsync, id=${id}`);
            runAsyncFinished = true;
            // The save decides once every write that its function started has ended, also those that it did not wait
            // for: whichever ends first, the commit would otherwise report as stored what a write that failed unheard
            // left out.
            const outcomes = await Promise.race([Promise.all(writes.map(write => write.ended)), ended]);
            const unheard = writes.findIndex(({ outcome }, i) => outcomes[i].failed && !heardWrites.has(outcome));
            if (unheard >= 0)
                throw outcomes[unheard].error;
            await native.commitSaveAsync(id);
        } catch (error) {
            // Anything can be thrown, and a reason that is no text must not prevent the rollback.
            await native.rollbackSave(id, typeof error?.message === "string" ? error.message : undefined);
            throw error;
        }
    }

    return {
        queryBusinessObjectsByTypeAsync: native.queryBusinessObjectsByTypeAsync,
        queryBusinessObjectsByTypeAndUidsAsync: native.queryBusinessObjectsByTypeAndUidsAsync,
        queryBusinessObjectByFilterAsync: type => {
            // Else the mistake would surface only at executeAsync, far from where it was made.
            if (typeof type !== "string")
                throw argumentError("queryBusinessObjectByFilterAsync", "type", "a business-object type's name", type);
            return {
                where: filter => {
                    // Else a missing filter would reach the query as no text, and a cycle would fail in JSON's words.
                    if (filter === null || typeof filter !== "object" || Array.isArray(filter))
                        throw argumentError("where", "filter", "an object", filter);
                    let json;
                    try {
                        json = JSON.stringify(filter);
                    } catch {
                        throw argumentError("where", "filter", "a value that JSON can hold", filter);
                    }
                    return filterQuery(type, json, []);
                },
            };
        },
        createCachedFunction,
        saveAsync,
    };
};
