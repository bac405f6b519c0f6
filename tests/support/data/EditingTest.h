#pragma once

#include "support/core/ManualTimers.h"
#include "support/data/TestData.h"
#include "support/database/FaultyDisk.h"
#include "support/logging/LogCapture.h"

namespace Korvid {

/// An order and a part, and a save that a test can hold open.
class EditingTest : public testing::Test {
protected:
    EditingTest() {
        data.Insert("Order", "o1", {{"Status", "scheduled"}, {"Subject", "Leak"}});
        data.Insert("Part", "p1", {{"Name", "Seal"}});
    }

    static QString SetSubject(const QString& subject) {
        return Format("await api.updateAsync(await load('Order', 'o1'), {{ Subject: '{}' }});", subject);
    }
    static QString SetPartName(const QString& name) {
        return Format("await api.updateAsync(await load('Part', 'p1'), {{ Name: '{}' }});", name);
    }

    /// Runs `body` in a save and leaves that open.
    void BeginSave(const QString& body) {
        data.Js.Run(Format("await new Promise(written => {{ outcome = data.saveAsync(async api => {{ {}"
                           "await new Promise(resolve => {{ proceed = resolve; written(); }});"
                           "}}).then(() => 'committed', error => error.message); }})",
                           body));
    }
    /// "committed", or the error's message.
    QString FinishSave() { return data.Js.Run("proceed(); return await outcome").AsString(); }

    /// As the synchronization's adoption, which waits for the database's write transaction. Returns once it waits and
    /// the script thread has heard of it.
    Task<QString> StartAdoption() {
        Task<QString> adoption =
            data.Database->StartTransactionAsync(TransactionSource::Background, TransactionType::Write);
        // Behind it in the database thread's queue.
        Await(data.Database->DoesDbFileExistAsync());
        data.Settle();
        return adoption;
    }

    Value QueriedSubject() { return data.Js.Eval("(await load('Order', 'o1')).Subject"); }
    Value StoredSubject() const { return data.Database.Column("SELECT Subject FROM `Order`").front(); }

    const BusinessObjectMap orderChanged{{"Order", {"o1"}}, {"Order_Open", {"o1"}}, {"Order_Next", {"o1"}}};

    LogCapture log;
    ManualTimers timers;
    FaultyDisk disk;
    TestData data;
};

} // namespace Korvid
