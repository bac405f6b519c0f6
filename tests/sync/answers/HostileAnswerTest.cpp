#include "sync/SyncFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <iostream>

namespace Korvid {
namespace {

using DevHub::Fault;
using DevHub::Response;

// Every case is one round whose answers the hub spoils, then a clean round. What the client made of it is sorted
// into one of these, worst first.
enum class Verdict { Hang, Stopped, ChangeLost, SilentlyTaken, RetriedAsTemporary, Refused, Worked };

constexpr const char* VerdictNames[] = {"hang",           "synchronization stopped", "change lost",
                                        "silently taken", "temporary failure",       "reported failure",
                                        "worked"};

// What a case spoils, and what the client may make of it at best.
enum class Kind {
    /// Cut short, garbled, no JSON or never complete: the round must fail, and may be tried again soon.
    Unreadable,
    /// A readable answer that does not have the hub's form: a permanent failure, reported, not retried every minute.
    Malformed,
    /// Odd but meaningful: it may be taken as it stands.
    Acceptable,
};

// Numbers and texts that QJsonDocument cannot hold stand in the document as a marked text and are put in afterwards.
QJsonValue Raw(const QString& json) {
    return u"\u0001"_s + json + u"\u0002"_s;
}

/// In the hub's order of members, which the reader depends on; others come first.
QByteArray Written(const QJsonObject& answer) {
    static const QStringList order = {"syncType", "timestamp", "statusUpdates", "records", "finished"};
    QStringList names;
    for (const QString& name : answer.keys()) {
        if (!order.contains(name))
            names.append(name);
    }
    for (const QString& name : order) {
        if (answer.contains(name))
            names.append(name);
    }
    QByteArray text = "{";
    for (const QString& name : names) {
        if (text.size() > 1)
            text += ',';
        text += QJsonDocument(QJsonObject{{name, answer[name]}}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
    }
    text += '}';
    // Marks are written as \u0001 and \u0002 escapes, together with their quotes.
    static const QRegularExpression marked(uR"("\\u0001(.*?)\\u0002")"_s);
    QString written = QString::fromUtf8(text);
    written.replace(marked, u"\\1"_s);
    return written.toUtf8();
}

QJsonValue Huge(QLatin1StringView kind) {
    if (kind == "text"_L1)
        return QString(4 << 20, u'x');
    QJsonArray many;
    for (int i = 0; i < 100'000; ++i)
        many.append(i);
    return many;
}

using AnswerEdit = std::function<void(QJsonObject& answer)>;
using RecordEdit = std::function<void(QJsonObject& record)>;

Fault Answer(AnswerEdit edit) {
    return Fault::Rewritten([=](QByteArray body) {
        QJsonObject answer = QJsonDocument::fromJson(body).object();
        edit(answer);
        return Written(answer);
    });
}

/// Spoils the record of the office's change, which the clean round then has to bring.
Fault Record(RecordEdit edit) {
    return Answer([=](QJsonObject& answer) {
        QJsonArray records = answer["records"].toArray();
        for (qsizetype i = 0; i < records.size(); ++i) {
            QJsonObject record = records[i].toObject();
            if (record["uid"] != "Order-1")
                continue;
            edit(record);
            records[i] = record;
        }
        answer["records"] = records;
    });
}

Fault Field(const QString& name, QJsonValue value) {
    return Record([=](QJsonObject& record) {
        QJsonObject fields = record["fields"].toObject();
        fields[name] = value;
        record["fields"] = fields;
    });
}

Fault Member(const QString& name, QJsonValue value) {
    return Answer([=](QJsonObject& answer) { answer[name] = value; });
}

Fault Without(const QString& name) {
    return Answer([=](QJsonObject& answer) { answer.remove(name); });
}

/// Spoils each status update, which the answer holds for the round's upload.
Fault Update(RecordEdit edit) {
    return Answer([=](QJsonObject& answer) {
        QJsonArray updates = answer["statusUpdates"].toArray();
        for (auto&& entry : updates) {
            QJsonObject update = entry.toObject();
            edit(update);
            entry = update;
        }
        answer["statusUpdates"] = updates;
    });
}

Fault UpdateMember(const QString& name, QJsonValue value) {
    return Update([=](QJsonObject& update) { update[name] = value; });
}

/// A text edit of the body, for what a document cannot say: keys twice, a body cut short.
Fault Text(std::function<QByteArray(QByteArray)> edit) {
    return Fault::Rewritten(std::move(edit));
}

/// The normal answer with a length that says otherwise.
Fault LyingLength(qint64 difference) {
    return Fault([=](const Fault::Process& process, const std::stop_token&) {
        Response response = process();
        const QByteArray body = response.ReadAll();
        response.Body = [body, sent = false]() mutable { return std::exchange(sent, true) ? QByteArray() : body; };
        response.Length = body.size() + difference;
        return response;
    });
}

struct HostileCase {
    QString Name;
    /// The hub-data queries of orders, or the upload.
    bool SpoilsUpload = false;
    Kind What;
    Fault Spoil;
    /// What holds an answer back, opened once the round has counted as hanging.
    std::optional<DevHub::Gate> Holds = {};
    /// For the first matching request only, before any other spoil.
    bool Once = false;
};

/// Puts the spoils that follow into a full run.
HostileCase FullRunFirst() {
    return {"in a full run", false, Kind::Acceptable, Fault::HubError(400, 1006), {}, true};
}

std::vector<HostileCase> HostileCases() {
    using enum Kind;
    const QJsonValue huge = Raw(u"1e999"_s);
    const QJsonValue big = Raw(u"9223372036854775808"_s);
    const QJsonValue digits = Raw(QString(400, u'9'));
    const DevHub::Gate forever;
    const DevHub::Gate receiptForever;
    std::vector<HostileCase> cases = {
        // A record's fields. A text field holds the text form of any value, as its conversion says.
        {"field is an object", false, Acceptable, Field("Subject", QJsonObject{{"a", 1}})},
        {"field is an array", false, Acceptable, Field("Subject", QJsonArray{1, 2})},
        {"field is null", false, Acceptable, Field("Subject", QJsonValue::Null)},
        {"field is a number beyond a double", false, Malformed, Field("Subject", huge)},
        {"field is 400 digits", false, Malformed, Field("Subject", digits)},
        {"field is 2^63", false, Acceptable, Field("Subject", big)},
        {"field is megabytes of text", false, Acceptable, Field("Subject", Huge("text"_L1))},
        {"field is an array of 100,000", false, Acceptable, Field("Subject", Huge("array"_L1))},
        {"field is missing", false, Acceptable, Record([](QJsonObject& record) { record["fields"] = QJsonObject(); })},
        {"fields is a text", false, Malformed, Record([](QJsonObject& record) { record["fields"] = "Subject"; })},
        {"fields is an array", false, Malformed,
         Record([](QJsonObject& record) { record["fields"] = QJsonArray{"Subject"}; })},
        {"lookups is an array", false, Malformed,
         Record([](QJsonObject& record) { record["lookups"] = QJsonArray{1}; })},
        {"a lookup is an object", false, Malformed,
         Record([](QJsonObject& record) { record["lookups"] = QJsonObject{{"Customer", QJsonObject()}}; })},
        {"a lookup is beyond a double", false, Malformed,
         Record([=](QJsonObject& record) { record["lookups"] = QJsonObject{{"Customer", huge}}; })},
        // A record's own members.
        {"uid is missing", false, Malformed, Record([](QJsonObject& record) { record.remove("uid"); })},
        {"uid is a number", false, Malformed, Record([](QJsonObject& record) { record["uid"] = 1; })},
        {"uid is beyond a double", false, Malformed, Record([=](QJsonObject& record) { record["uid"] = huge; })},
        {"uid is empty", false, Malformed, Record([](QJsonObject& record) { record["uid"] = ""; })},
        {"type is unknown", false, Malformed, Record([](QJsonObject& record) { record["type"] = "Spaceship"; })},
        {"type is another known one", false, Malformed,
         Record([](QJsonObject& record) { record["type"] = "Customer"; })},
        {"type is missing", false, Acceptable, Record([](QJsonObject& record) { record.remove("type"); })},
        {"isDeleted is a word", false, Malformed, Record([](QJsonObject& record) { record["isDeleted"] = "maybe"; })},
        {"isDeleted is beyond a double", false, Malformed,
         Record([=](QJsonObject& record) { record["isDeleted"] = huge; })},
        {"record is a number", false, Malformed,
         Answer([](QJsonObject& answer) { answer["records"] = QJsonArray{answer["records"][0], 7}; })},
        {"record is null", false, Malformed,
         Answer([](QJsonObject& answer) { answer["records"] = QJsonArray{answer["records"][0], QJsonValue::Null}; })},
        {"records are 100,000 nulls", false, Malformed, Answer([](QJsonObject& answer) {
             QJsonArray records;
             for (int i = 0; i < 100'000; ++i)
                 records.append(QJsonValue::Null);
             answer["records"] = records;
         })},
        {"records is an object", false, Malformed, Member("records", QJsonObject())},
        {"records is null", false, Malformed, Member("records", QJsonValue::Null)},
        {"records is missing", false, Malformed, Without("records")},
        {"a key twice in a record", false, Malformed, Text([](QByteArray body) {
             return body.replace(R"("uid":"Order-1")", R"("uid":"Order-1","uid":"Order-5")");
         })},
        // The answer's typed members.
        {"timestamp is missing", false, Malformed, Without("timestamp")},
        {"timestamp is null", false, Malformed, Member("timestamp", QJsonValue::Null)},
        {"timestamp is an object", false, Malformed, Member("timestamp", QJsonObject())},
        {"timestamp is beyond a double", false, Malformed, Member("timestamp", huge)},
        {"timestamp is 400 digits", false, Malformed, Member("timestamp", digits)},
        {"timestamp is megabytes", false, Acceptable, Member("timestamp", Huge("text"_L1))},
        {"syncType is unknown", false, Malformed, Member("syncType", "sideways")},
        {"syncType is beyond a double", false, Malformed, Member("syncType", huge)},
        {"statusUpdates is missing", false, Malformed, Without("statusUpdates")},
        {"statusUpdates is an object", false, Malformed, Member("statusUpdates", QJsonObject())},
        {"statusUpdates holds a text", false, Malformed, Member("statusUpdates", QJsonArray{"completed"})},
        {"statusUpdates are 100,000 of unknown blocks", false, Acceptable, Answer([](QJsonObject& answer) {
             QJsonArray updates = answer["statusUpdates"].toArray();
             for (int i = 0; i < 100'000; ++i)
                 updates.append(QJsonObject{{"blockId", QString::number(i)}, {"status", "completed"}});
             answer["statusUpdates"] = updates;
         })},
        {"a status is unknown", false, Malformed, UpdateMember("status", "done-ish")},
        {"a status is beyond a double", false, Malformed, UpdateMember("status", huge)},
        {"a status is missing", false, Malformed, Update([](QJsonObject& update) { update.remove("status"); })},
        {"a blockId is missing", false, Malformed, Update([](QJsonObject& update) { update.remove("blockId"); })},
        {"a blockId is an object", false, Malformed, UpdateMember("blockId", QJsonObject())},
        {"an errorCode is beyond a double", false, Malformed, UpdateMember("errorCode", huge)},
        {"finished is a word", false, Malformed, Member("finished", "perhaps")},
        {"finished is beyond a double", false, Malformed, Member("finished", huge)},
        {"finished is false", false, Acceptable, Member("finished", false)},
        {"an unknown member", false, Malformed, Member("continuation", "next")},
        {"a member twice", false, Malformed,
         Text([](QByteArray body) { return body.replace(R"("timestamp":)", R"("timestamp":"0","timestamp":)"); })},
        // The body and HTTP.
        {"body is cut short", false, Unreadable, Fault::Truncated(60)},
        {"connection breaks", false, Unreadable, Fault::CutOff(60)},
        {"body is garbled", false, Unreadable, Fault::Garbled(40)},
        {"body is no JSON", false, Unreadable, Fault::Status(200, "<html>Sign in</html>", "text/html")},
        {"body is empty", false, Unreadable, Fault::Status(200, {})},
        {"200 with an error body", false, Malformed, Fault::Status(200, R"({"code":1006,"message":"No."})")},
        {"a length too long", false, Unreadable, LyingLength(100)},
        {"a length too short", false, Unreadable, LyingLength(-40)},
        {"an encoding that lies", false, Unreadable, Fault([](const Fault::Process& process, const std::stop_token&) {
             return process().WithHeader("Content-Encoding", "gzip");
         })},
        {"a redirect", false, Malformed, Fault([](auto&&...) { return Response::Redirect("/devhub/elsewhere"); })},
        {"an answer that never ends", false, Unreadable, Fault::HeldAfter(100, forever), forever},
        // The upload's receipt.
        {"receipt is no JSON", true, Unreadable, Fault::Status(200, "<html>Sign in</html>", "text/html")},
        {"receipt is cut short", true, Unreadable, Fault::Truncated(1).AfterProcessing()},
        {"receipt is an error body", true, Malformed, Fault::Status(200, R"({"code":1001,"message":"No."})")},
        {"receipt is a redirect", true, Malformed,
         Fault([](auto&&...) { return Response::Redirect("/devhub/elsewhere"); })},
        {"receipt breaks off", true, Unreadable, Fault::Disconnect()},
        {"receipt never ends", true, Unreadable, Fault::Held(receiptForever), receiptForever},
        // The hub server took the blocks, but what it answers would never fit into memory: the same again next time.
        {"receipt is endless", true, Malformed, Fault([](const Fault::Process& process, const std::stop_token&) {
             process();
             return Response::Stream([] { return QByteArray(64 * 1024, ' '); });
         })},
    };
    return cases;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOSTILE_UNDER_SANITIZERS
#endif
#endif

/// Real time that a round may take before it counts as hanging: it runs out only when the client has hung. On a busy
/// machine, unoptimized or under the sanitizers, the local hub takes many seconds over its biggest answers.
#ifdef HOSTILE_UNDER_SANITIZERS
constexpr std::chrono::milliseconds RoundPatience = 6min;
#else
constexpr std::chrono::milliseconds RoundPatience = 2min;
#endif

/// The silence after which the client gives up on an answer that a gate holds back. Only such a round has it: any
/// other answer comes, however slow the machine, and a silence limit short enough for a test would judge a slow one
/// silent. The client's own limit is minutes.
constexpr std::chrono::milliseconds HeldSilence = 2s;
constexpr std::chrono::milliseconds UsualSilence = 5min;

class HostileAnswerTest : public SyncFixture {
protected:
    HostileAnswerTest() { Install(); }

    struct Sorted {
        Verdict Found;
        QString Detail;
    };

    /// One round with these spoilt at once, the worst of them deciding what counts as sound.
    Sorted Play(const std::vector<const HostileCase*>& spoils, Kind what, int round) {
        const QString office = Format("Office {}", round);
        const QString local = Format("Local {}", round);
        backend.Hub().Update("Order", "Order-1", {{"Subject", office}});
        SaveSubject("Order-2", local);

        for (const bool once : {true, false}) {
            for (const HostileCase* hostile : spoils) {
                const DevHub::RequestFilter filter =
                    hostile->SpoilsUpload ? DevHub::RequestFilter(DevHub::Paths::Modifications) : OrderQuery();
                if (hostile->Once && once)
                    backend.Faults().Next(filter, hostile->Spoil);
                else if (!hostile->Once && !once)
                    backend.Faults().Always(filter, hostile->Spoil);
            }
        }
        const bool holds =
            std::ranges::any_of(spoils, [](const HostileCase* hostile) { return hostile->Holds.has_value(); });
        device->Downloads->SetSilenceLimit(holds ? HeldSilence : UsualSilence);
        log.Clear();
        const int errorsBefore = device->Telemetry->Errors;
        Task<SyncOutcome> running = device->Manager->StartSyncAsync({});
        bool ended = true;
        try {
            WaitUntil([&] { return running.IsCompleted(); }, RoundPatience);
        } catch (const TimeoutException&) {
            ended = false;
        }
        backend.Faults().Clear();
        if (!ended) {
            for (const HostileCase* hostile : spoils) {
                if (hostile->Holds)
                    hostile->Holds->Open();
            }
            Await(running);
        }
        device->Downloads->SetSilenceLimit(UsualSilence);
        const SyncOutcome outcome = Await(running);
        QStringList warnings = log.Messages(LogLevel::Warn);
        if (qEnvironmentVariableIsSet("TAMBREL_HOSTILE_LOG"))
            std::cerr << log.Text(LogLevel::Info).toStdString() << std::endl;
        // The replay counts at Warn the saves that a completed block no longer needs, in every round that has one.
        static const QRegularExpression replayCount(uR"(^Applied \d+ of \d+\.$)"_s);
        warnings.removeIf([](const QString& line) { return replayCount.match(line).hasMatch(); });
        const bool reported = device->Telemetry->Errors > errorsBefore;

        // What the office changes after the spoilt round has to arrive, and what it changed before too, unless the
        // spoilt round took that already.
        const QString later = Format("Later {}", round);
        backend.Hub().Update("Order", "Order-3", {{"Subject", later}});
        log.Clear();
        const SyncOutcome clean = device->Sync();
        // A clean round's own warnings say nothing of the spoilt one.
        for (const QString& usual : log.Messages(LogLevel::Warn))
            warnings.removeAll(usual);
        const QString firstWarning = warnings.value(0).left(160);
        if (!ended)
            return {Verdict::Hang, firstWarning};
        if (!clean.Succeeded || outcome.MinutesUntilNextSync <= 0min || SubjectOf("Order-3") != later ||
            (!outcome.Succeeded && SubjectOf("Order-1") != office))
            return {Verdict::Stopped, log.Text(LogLevel::Warn).left(300)};
        if (!device->Database.Column(FailedBlocks).empty())
            return {Verdict::ChangeLost, firstWarning};
        QString late;
        if (HubSubjectOf("Order-2") != local) {
            // A block that the hub server said it never had is locked again and goes up with the next round:
            // late, but not lost, as long as the queue still holds it.
            if (device->Database.Column(QueuedBlocks).empty() || !device->Sync().Succeeded ||
                HubSubjectOf("Order-2") != local)
                return {Verdict::ChangeLost, firstWarning};
            late = u", the change a round late"_s;
        }
        // Nor may a spoilt record leave its mark on another.
        if (const QString other = OrderOutOfStep(outcome.Succeeded ? u"Order-1"_s : QString()); !other.isNull())
            return {Verdict::Stopped, Format("'{}' differs from the hub's", other)};
        if (outcome.Succeeded) {
            const bool taken = !warnings.isEmpty() || what == Kind::Acceptable;
            return {taken ? Verdict::Worked : Verdict::SilentlyTaken, firstWarning + late};
        }
        if (outcome.MinutesUntilNextSync < 10min)
            return {Verdict::RetriedAsTemporary, firstWarning + late};
        return {reported ? Verdict::Refused : Verdict::SilentlyTaken, firstWarning + late};
    }

    /// The first adopted order, but `spoilt`, whose subject is not the hub's; none if they agree.
    QString OrderOutOfStep(const QString& spoilt) {
        for (const ValueList& row :
             device->Database.Rows("SELECT `$uid`, Subject FROM `Order` WHERE `$localStatus` = 0")) {
            const QString uid = row[0].StringOr();
            const auto record = backend.Hub().Find("Order", uid);
            if (uid != spoilt && (!record || record->Fields["Subject"].toString() != row[1].StringOr()))
                return uid;
        }
        return {};
    }

    static constexpr auto FailedBlocks = "SELECT Id FROM `$ModificationBlock` WHERE Status = 'failed'";
    static constexpr auto QueuedBlocks =
        "SELECT Id FROM `$ModificationBlock` WHERE Status IN ('open', 'locked', 'transferred')";

    static bool IsAcceptable(Kind kind, Verdict verdict) {
        switch (verdict) {
        case Verdict::Worked:
        case Verdict::Refused:
            return true;
        case Verdict::RetriedAsTemporary:
            return kind == Kind::Unreadable;
        default:
            return false;
        }
    }
};

// An answer with nothing in it, be it no byte or JSON's null, tells nothing of the hub's form: a gateway's or a cut
// answer, which the next round may well read. Neither may postpone the synchronization by ten minutes.
TEST_F(HostileAnswerTest, AnAnswerWithNothingInItIsTriedAgainSoon) {
    for (const QByteArray& body : {QByteArray(), QByteArray("null"), QByteArray(" null\n")}) {
        SCOPED_TRACE(body.toStdString());
        backend.Faults().Next(OrderQuery(), Fault::Status(200, body));
        log.Clear();
        const SyncOutcome outcome = device->Sync();
        EXPECT_FALSE(outcome.Succeeded);
        EXPECT_LT(outcome.MinutesUntilNextSync, 10min);
        EXPECT_FALSE(log.Contains(LogLevel::Info, u"After 10 minutes"_s)) << log.Text().toStdString();
        EXPECT_TRUE(device->Sync().Succeeded);
    }
}

// Each case alone, and a few in a full run; TAMBREL_HOSTILE_CASE picks those whose name holds it, and
// TAMBREL_HOSTILE_LOG shows what the spoilt round logged. With
// TAMBREL_HOSTILE_ROUNDS it plays that many rounds instead, each with one spoilt hub-data answer and one spoilt receipt
// drawn from TAMBREL_HOSTILE_SEED, a quarter of them in a full run.
TEST_F(HostileAnswerTest, NoAnswerStopsTheSynchronizationOrLosesASavedChange) {
    const std::vector<HostileCase> cases = HostileCases();
    std::vector<const HostileCase*> answers;
    std::vector<const HostileCase*> receipts;
    for (const HostileCase& hostile : cases) {
        if (hostile.Name.contains(qEnvironmentVariable("TAMBREL_HOSTILE_CASE")))
            (hostile.SpoilsUpload ? receipts : answers).push_back(&hostile);
    }
    const HostileCase full = FullRunFirst();
    std::vector<std::vector<const HostileCase*>> rounds;
    if (const int count = qEnvironmentVariableIntValue("TAMBREL_HOSTILE_ROUNDS"); count > 0) {
        QRandomGenerator draw(quint32(qEnvironmentVariableIntValue("TAMBREL_HOSTILE_SEED")));
        for (int i = 0; i < count; ++i) {
            rounds.push_back(
                {answers[draw.bounded(qsizetype(answers.size()))], receipts[draw.bounded(qsizetype(receipts.size()))]});
            if (draw.bounded(4) == 0)
                rounds.back().push_back(&full);
        }
    } else {
        for (const HostileCase* hostile : answers)
            rounds.push_back({hostile});
        for (const HostileCase* hostile : receipts)
            rounds.push_back({hostile});
        for (const HostileCase* hostile : answers) {
            if (QStringList{"timestamp is beyond a double", "body is cut short", "finished is false"}.contains(
                    hostile->Name))
                rounds.push_back({&full, hostile});
        }
    }

    QStringList faults;
    for (int round = 0; round < int(rounds.size()); ++round) {
        QStringList names;
        Kind what = Kind::Acceptable;
        for (const HostileCase* hostile : rounds[round]) {
            names.append(hostile->Name);
            what = std::min(what, hostile->What);
        }
        // A crash ends the program here, and this line names its round.
        std::cerr << "[ hostile ] " << names.join(u" + "_s).toStdString() << std::endl;
        const auto [found, detail] = Play(rounds[round], what, round);
        const QString line = Format("{}: {} ({})", names.join(u" + "_s), VerdictNames[int(found)], detail);
        std::cerr << "            " << line.toStdString() << std::endl;
        if (!IsAcceptable(what, found))
            faults.append(line);
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace Korvid
