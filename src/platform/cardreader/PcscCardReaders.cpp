#include "platform/cardreader/PcscCardReaders.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/ThreadStart.h"
#include "platform/cardreader/PcscError.h"

#include <PCSC/winscard.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace Korvid {
namespace {

std::vector<CardReaderInfo> ListReaders(SCARDCONTEXT context) {
    DWORD size = 0;
    LONG result = SCardListReaders(context, nullptr, nullptr, &size);
    if (result == SCARD_E_NO_READERS_AVAILABLE || result == SCARD_E_NO_SERVICE)
        return {};
    CheckPcsc("SCardListReaders", result);
    std::vector<char> names(size);
    result = SCardListReaders(context, nullptr, names.data(), &size);
    if (result == SCARD_E_NO_READERS_AVAILABLE)
        return {};
    CheckPcsc("SCardListReaders", result);
    std::vector<CardReaderInfo> readers;
    uint8_t targetId = 0;
    // A list of zero-terminated names that an empty name ends.
    for (const char* name = names.data(); *name != '\0'; name += std::strlen(name) + 1) {
        const QString text = QString::fromUtf8(name);
        readers.push_back({text, text, targetId++});
    }
    return readers;
}

} // namespace

/// Waits for cards to come and go in the opened readers, on a thread of its own, until it is destroyed. When the
/// service stops, or every reader is gone, it says so, takes the cards as removed, and waits for the service and the
/// readers to come back.
class PcscCardReaders::Watcher {
public:
    using CardChanged = std::function<void(uint8_t targetId, bool present)>;
    using WatchChanged = std::function<void(bool watching)>;
    using ListChanged = std::function<void()>;

    /// Also hears of each change of the service's list of readers, also while it watches none, and while the service
    /// is away, which it then waits for.
    Watcher(std::vector<CardReaderInfo> readers, CardChanged changed, WatchChanged watching, ListChanged listChanged) {
        Reconnect();
        thread_ = std::thread([this, readers = std::move(readers), changed = std::move(changed),
                               watching = std::move(watching), listChanged = std::move(listChanged)] {
            ThreadStart::PrepareThisThread();
            Watch(readers, changed, watching, listChanged);
        });
    }
    ~Watcher() {
        stopping_ = true;
        SCardCancel(context_);
        thread_.join();
        if (context_)
            SCardReleaseContext(context_);
    }

private:
    /// The service drops a cancel that comes while the thread is not waiting, between two waits: then the stop is
    /// seen when the wait runs out. So no wait is longer than this, nor is a pause while the service is away.
    static constexpr DWORD WaitSliceMs = 250;

    void Watch(const std::vector<CardReaderInfo>& readers, const CardChanged& changed, const WatchChanged& watching,
               const ListChanged& listChanged) {
        std::vector<QByteArray> names;
        for (const CardReaderInfo& reader : readers)
            names.push_back(reader.Id.toUtf8());
        // Last, the service's pseudo reader whose state changes with the list of readers; the upper word of its state
        // counts them.
        names.push_back(QByteArrayLiteral("\\\\?PnP?\\Notification"));
        const size_t listEntry = readers.size();
        std::vector<SCARD_READERSTATE> states(names.size());
        const auto watchAfresh = [&] {
            for (size_t i = 0; i < states.size(); ++i) {
                states[i] = {};
                states[i].szReader = names[i].constData();
                states[i].dwCurrentState = SCARD_STATE_UNAWARE;
            }
        };
        watchAfresh();
        std::vector<bool> present(readers.size(), false);
        // Readers to watch are watched from the start; none are watched until one comes.
        bool watched = !readers.empty();
        const auto setWatched = [&](bool now) {
            if (now == watched)
                return;
            watched = now;
            if (!now) {
                // The cards went with the service or their reader.
                for (size_t i = 0; i < present.size(); ++i)
                    if (present[i]) {
                        present[i] = false;
                        changed(readers[i].TargetId, false);
                    }
            } else {
                Log::LogInfo("The card readers are watched again.");
            }
            watching(now);
        };
        // The service tells of the changes of its list from the first wait of a context on; what it listed before,
        // say while it was starting, is looked at once then.
        bool listUnseen = true;
        while (!stopping_) {
            const LONG result = SCardGetStatusChange(context_, WaitSliceMs, states.data(), DWORD(states.size()));
            if (result == SCARD_E_CANCELLED && stopping_)
                return;
            const bool firstLook =
                (result == SCARD_S_SUCCESS || result == SCARD_E_TIMEOUT) && std::exchange(listUnseen, false);
            if (firstLook)
                listChanged();
            if (result == SCARD_E_TIMEOUT)
                continue;
            if (result != SCARD_S_SUCCESS) {
                if (watched)
                    Log::LogErrorException(std::make_exception_ptr(PcscException("SCardGetStatusChange", result)),
                                           u"The PC/SC service stopped answering; the card readers are watched "
                                           u"again once it is back."_s);
                setWatched(false);
                std::this_thread::sleep_for(std::chrono::milliseconds(WaitSliceMs));
                Reconnect();
                watchAfresh();
                listUnseen = true;
                continue;
            }
            const bool listed = (states[listEntry].dwEventState & SCARD_STATE_CHANGED) != 0;
            bool anyKnown = false;
            for (size_t i = 0; i < states.size(); ++i) {
                states[i].dwCurrentState = states[i].dwEventState & ~SCARD_STATE_CHANGED;
                if (i != listEntry && (states[i].dwEventState & (SCARD_STATE_UNKNOWN | SCARD_STATE_IGNORE)) == 0)
                    anyKnown = true;
            }
            if (listed && !firstLook)
                listChanged();
            // Back before its cards, so that these come to a watched reader.
            if (anyKnown)
                setWatched(true);
            for (size_t i = 0; i < readers.size(); ++i) {
                // A card that is there when watching starts counts as inserted.
                const bool now = (states[i].dwEventState & SCARD_STATE_PRESENT) != 0;
                if (now != present[i]) {
                    present[i] = now;
                    changed(readers[i].TargetId, now);
                }
            }
            if (!anyKnown && watched && !readers.empty()) {
                Log::LogError("Every card reader is gone; they are watched again once one is back.");
                setWatched(false);
            }
        }
    }

    /// A context of the service that stopped is no use to the one that comes back.
    void Reconnect() {
        if (const SCARDCONTEXT old = context_.exchange(0))
            SCardReleaseContext(old);
        SCARDCONTEXT context = 0;
        if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context) == SCARD_S_SUCCESS)
            context_ = context;
    }

    std::atomic<SCARDCONTEXT> context_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

/// What the work on "smartcard" uses. It outlives the readers' object while a call that the service does not answer
/// holds the thread.
struct PcscCardReaders::State : std::enable_shared_from_this<State> {
    struct Connection {
        SCARDHANDLE Handle = 0;
        DWORD Protocol = 0;
    };

    State(QString onlyReader, ReaderCheck check, IMultiCardReaderInterface* owner)
        : OnlyReader(std::move(onlyReader)), Check(std::move(check)), owner_(owner) {}

    /// Empty for every reader.
    const QString OnlyReader;
    const ReaderCheck Check;

    mutable std::mutex ReadersMutex;
    std::vector<CardReaderInfo> Readers;

    /// From now on the changes raise no events.
    void Disown() {
        const std::scoped_lock lock(ownerMutex_);
        owner_ = nullptr;
    }

    // The rest on "smartcard".

    void List() {
        std::vector<CardReaderInfo> listed = Listed();
        const std::scoped_lock lock(ReadersMutex);
        Readers = std::move(listed);
    }

    /// Starts watching the listed readers, and for readers that the service lists later; with none listed, the
    /// readers are not watched until one comes.
    void Start(std::weak_ptr<BackgroundTaskQueue> queue) {
        queue_ = std::move(queue);
        Stop();
        std::vector<CardReaderInfo> readers;
        {
            const std::scoped_lock lock(ReadersMutex);
            readers = Readers;
        }
        std::vector<CardReaderInfo> failed;
        refused_.clear();
        for (const CardReaderInfo& reader : readers) {
            try {
                Check(intptr_t(Context()), reader);
                opened_.push_back(reader);
            } catch (...) {
                Log::LogErrorException(std::current_exception(),
                                       u"A card reader could not be opened: "_s + reader.Name);
                failed.push_back(reader);
                refused_.push_back(reader.Id);
            }
        }
        if (!failed.empty()) {
            // The list names the readers that serve; the others keep their numbers.
            const std::scoped_lock lock(ReadersMutex);
            std::erase_if(Readers, [&](const CardReaderInfo& reader) {
                return std::ranges::find(failed, reader) != failed.end();
            });
        }
        if (opened_.empty() && !readers.empty())
            throw IOException(u"No card reader could be opened."_s);
        Watch();
        if (opened_.empty()) {
            Log::LogInfo("No card reader is listed; one is watched as soon as the service lists it.");
            RaiseWatched(false);
        }
    }

    void Watch() {
        // The watcher's news are handled on "smartcard", in the order in which they came.
        const auto post = [state = weak_from_this(), queue = queue_](std::function<void(State&)> news) {
            const auto alive = state.lock();
            const auto work = queue.lock();
            if (!alive || !work)
                return;
            try {
                Detach(work->EnqueueBackgroundTask([alive, news = std::move(news)] { news(*alive); }));
            } catch (const ObjectDisposedException&) {
                // The readers are closing, and the service was slow to end the watch: nobody is left to tell.
            }
        };
        watcher_ = std::make_unique<Watcher>(
            opened_,
            [post](uint8_t targetId, bool present) {
                post([targetId, present](State& state) { state.OnCardChanged(targetId, present); });
            },
            [post](bool watching) { post([watching](State& state) { state.OnWatchChanged(watching); }); },
            [post] { post([](State& state) { state.OnListChanged(); }); });
    }

    void Stop() {
        watcher_.reset();
        while (!connections_.empty())
            Disconnect(connections_.begin()->first);
        opened_.clear();
    }

    void Close() {
        Stop();
        if (context_)
            SCardReleaseContext(context_);
        context_ = 0;
    }

    QByteArray Transmit(uint8_t targetId, const QByteArray& input) {
        const auto connection = connections_.find(targetId);
        if (connection == connections_.end())
            throw InvalidOperationException(Format("No card is connected in the reader {}.", targetId));
        const SCARD_IO_REQUEST* pci = connection->second.Protocol == SCARD_PROTOCOL_T1 ? SCARD_PCI_T1 : SCARD_PCI_T0;
        QByteArray answer(MAX_BUFFER_SIZE_EXTENDED, '\0');
        DWORD size = DWORD(answer.size());
        CheckPcsc("SCardTransmit",
                  SCardTransmit(connection->second.Handle, pci, reinterpret_cast<const BYTE*>(input.constData()),
                                DWORD(input.size()), nullptr, reinterpret_cast<BYTE*>(answer.data()), &size));
        answer.truncate(qsizetype(size));
        return answer;
    }

    SCARDCONTEXT Context() {
        if (!context_) {
            SCARDCONTEXT context = 0;
            const LONG result = SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context);
            if (result == SCARD_E_NO_SERVICE)
                return 0;
            CheckPcsc("SCardEstablishContext", result);
            context_ = context;
        }
        return context_;
    }

private:
    std::vector<CardReaderInfo> Listed() {
        const SCARDCONTEXT context = Context();
        std::vector<CardReaderInfo> listed = context ? ListReaders(context) : std::vector<CardReaderInfo>{};
        if (!OnlyReader.isEmpty()) {
            std::erase_if(listed, [&](const CardReaderInfo& reader) { return reader.Id != OnlyReader; });
            for (CardReaderInfo& reader : listed)
                reader.TargetId = 0;
        }
        return listed;
    }

    /// The service's list of readers changed: a reader that it lists now and that is not watched yet is watched from
    /// now on, under a number of its own, so that the others keep theirs.
    void OnListChanged() {
        if (!watcher_)
            return;
        std::vector<CardReaderInfo> listed;
        try {
            listed = Listed();
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"The card readers could not be listed again."_s);
            return;
        }
        // One that could not be opened is tried again only once it has left the list and come back.
        std::erase_if(refused_, [&](const QString& id) {
            return std::ranges::find(listed, id, &CardReaderInfo::Id) == listed.end();
        });
        std::erase_if(listed, [&](const CardReaderInfo& reader) {
            return std::ranges::find(refused_, reader.Id) != refused_.end();
        });
        bool comes = false;
        {
            const std::scoped_lock lock(ReadersMutex);
            uint8_t next = 0;
            for (const CardReaderInfo& reader : Readers)
                next = std::max<uint8_t>(next, reader.TargetId + 1);
            for (CardReaderInfo& reader : listed) {
                const auto known = std::ranges::find(Readers, reader.Id, &CardReaderInfo::Id);
                if (known != Readers.end())
                    reader.TargetId = known->TargetId;
                else if (OnlyReader.isEmpty())
                    reader.TargetId = next++;
                comes = comes || std::ranges::find(opened_, reader.Id, &CardReaderInfo::Id) == opened_.end();
            }
            Readers = std::move(listed);
        }
        if (!comes)
            return;
        const bool wasWatched = !opened_.empty();
        Log::LogInfo("The service lists a card reader that is not watched yet; the readers are watched anew.");
        try {
            Start(queue_);
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"The card readers that came could not be opened."_s);
            Watch();
            return;
        }
        if (!wasWatched && !opened_.empty())
            RaiseWatched(true);
    }

    void RaiseWatched(bool watched) {
        const std::scoped_lock lock(ownerMutex_);
        if (owner_)
            owner_->ReadersWatched.Raise(watched);
    }

    void OnCardChanged(uint8_t targetId, bool present) {
        const auto reader = std::ranges::find(opened_, targetId, &CardReaderInfo::TargetId);
        if (reader == opened_.end())
            return;
        Disconnect(targetId);
        if (!present) {
            Raise(&IMultiCardReaderInterface::CardRemovedFromField, targetId);
            return;
        }
        try {
            Connection connection;
            CheckPcsc("SCardConnect",
                      SCardConnect(Context(), reader->Id.toUtf8().constData(), SCARD_SHARE_SHARED,
                                   SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &connection.Handle, &connection.Protocol));
            connections_[targetId] = connection;
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"The card could not be connected in "_s + reader->Name);
            return;
        }
        Raise(&IMultiCardReaderInterface::CardPutInField, targetId);
    }

    void OnWatchChanged(bool watching) {
        if (!watching) {
            // The connections and the context belong to the service that went; its successor gives new ones.
            while (!connections_.empty())
                Disconnect(connections_.begin()->first);
            if (context_)
                SCardReleaseContext(context_);
            context_ = 0;
        }
        RaiseWatched(watching);
    }

    void Disconnect(uint8_t targetId) {
        const auto connection = connections_.find(targetId);
        if (connection == connections_.end())
            return;
        SCardDisconnect(connection->second.Handle, SCARD_LEAVE_CARD);
        connections_.erase(connection);
    }

    void Raise(Event<uint8_t> IMultiCardReaderInterface::* event, uint8_t targetId) {
        // Held while the handlers run, so that the owner cannot go in the meantime.
        const std::scoped_lock lock(ownerMutex_);
        if (owner_)
            (owner_->*event).Raise(targetId);
    }

    std::mutex ownerMutex_;
    IMultiCardReaderInterface* owner_;
    SCARDCONTEXT context_ = 0;
    std::vector<CardReaderInfo> opened_;
    std::map<uint8_t, Connection> connections_;
    std::unique_ptr<Watcher> watcher_;
    std::weak_ptr<BackgroundTaskQueue> queue_;
    /// The ids of the listed readers that could not be opened.
    std::vector<QString> refused_;
};

namespace {

/// Keeps the queue until the work that held up the closing has ended, and then lets it go.
Task<> ReleaseWhenClosedAsync(Task<> closed, [[maybe_unused]] std::shared_ptr<BackgroundTaskQueue> queue) {
    try {
        co_await closed;
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"The card readers failed to close."_s);
    }
    Log::LogInfo("The card readers' thread, left behind while it waited for the PC/SC service, has ended its work.");
}

} // namespace

PcscCardReaders::PcscCardReaders() : PcscCardReaders(QString()) {}

PcscCardReaders::PcscCardReaders(QString onlyReader, ReaderCheck check)
    : state_(std::make_shared<State>(std::move(onlyReader), std::move(check), this)),
      queue_(std::make_shared<BackgroundTaskQueue>(u"smartcard"_s)) {}

PcscCardReaders::~PcscCardReaders() {
    state_->Disown();
    if (queue_->IsRunningOnQueueThread()) {
        state_->Close();
        return;
    }
    std::optional<Task<>> closed;
    try {
        closed = queue_->EnqueueBackgroundTask([state = state_] { state->Close(); });
    } catch (const ObjectDisposedException&) {
        return;
    }
    // Ending the watcher takes as long as the service needs to hear of the cancel.
    if (closed->WaitFor(ClosingPatience))
        return;
    Log::LogError("The card readers did not close within {} ms, as the PC/SC service does not answer; their thread is "
                  "left behind until it does.",
                  ClosingPatience.count());
    Detach(ReleaseWhenClosedAsync(std::move(*closed), std::move(queue_)));
}

std::vector<CardReaderInfo> PcscCardReaders::ReadersInfo() const {
    const std::scoped_lock lock(state_->ReadersMutex);
    return state_->Readers;
}

Task<> PcscCardReaders::InitAsync() {
    return queue_->EnqueueBackgroundTask([state = state_] { state->List(); });
}

void PcscCardReaders::CheckReader(intptr_t context, const CardReaderInfo& reader) {
    const QByteArray name = reader.Id.toUtf8();
    SCARD_READERSTATE state{};
    state.szReader = name.constData();
    state.dwCurrentState = SCARD_STATE_UNAWARE;
    CheckPcsc("SCardGetStatusChange", SCardGetStatusChange(SCARDCONTEXT(context), 0, &state, 1));
    if (state.dwEventState & (SCARD_STATE_UNKNOWN | SCARD_STATE_IGNORE))
        throw PcscException("SCardGetStatusChange", SCARD_E_UNKNOWN_READER);
}

Task<> PcscCardReaders::StartAllCardReaderAsync() {
    return queue_->EnqueueBackgroundTask(
        [state = state_, queue = std::weak_ptr<BackgroundTaskQueue>(queue_)] { state->Start(queue); });
}

Task<> PcscCardReaders::StopAllCardReaderAsync() {
    return queue_->EnqueueBackgroundTask([state = state_] { state->Stop(); });
}

Task<QByteArray> PcscCardReaders::TransmitAsync(uint8_t targetId, QByteArray inputData) {
    return queue_->EnqueueBackgroundTask(
        [state = state_, targetId, inputData = std::move(inputData)] { return state->Transmit(targetId, inputData); });
}

} // namespace Korvid
