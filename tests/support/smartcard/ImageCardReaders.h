#pragma once

#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/cardreader/IMultiCardReaderInterface.h"
#include "support/smartcard/CardImage.h"

#include <map>
#include <mutex>
#include <thread>

namespace Korvid::Testing {

/// Card readers in the same process whose cards answer from card images. Cards come and go on a thread of their own,
/// as a device's do, and every command is kept with its reader.
class ImageCardReaders final : public IMultiCardReaderInterface {
public:
    explicit ImageCardReaders(int readers = 2) {
        for (int target = 0; target < readers; ++target) {
            const QString name = u"Reader "_s + QString::number(target);
            listed_.push_back({name, name, uint8_t(target)});
        }
    }

    std::vector<CardReaderInfo> ReadersInfo() const override { return listed_; }
    Task<> InitAsync() override { return {}; }
    Task<> StartAllCardReaderAsync() override {
        if (FailToStart)
            return Task<>::FromException(std::make_exception_ptr(IOException(u"No reader could be opened."_s)));
        std::vector<uint8_t> present;
        {
            const std::lock_guard lock(mutex_);
            started_ = true;
            for (const auto& [target, card] : cards_)
                present.push_back(target);
        }
        // A card that lies in a reader when watching starts counts as inserted.
        for (const uint8_t target : present)
            std::thread([this, target] { CardPutInField.Raise(target); }).join();
        return {};
    }
    Task<> StopAllCardReaderAsync() override {
        const std::lock_guard lock(mutex_);
        started_ = false;
        ++Stops;
        return {};
    }

    Task<QByteArray> TransmitAsync(uint8_t targetId, QByteArray inputData) override {
        std::optional<Task<>> held;
        {
            const std::lock_guard lock(mutex_);
            if (gate_ && (!heldReader_ || *heldReader_ == targetId))
                held = gate_->GetTask();
        }
        if (held)
            co_await *held;
        const std::lock_guard lock(mutex_);
        const auto card = cards_.find(targetId);
        if (!started_ || card == cards_.end())
            throw InvalidOperationException(u"No card in that reader."_s);
        sent_.emplace_back(targetId, inputData);
        co_return card->second.Answer(inputData);
    }

    /// Commands wait for ReleaseAnswers, as over a slow card: those to every reader, or to that one only.
    void HoldAnswers(std::optional<uint8_t> onlyReader = std::nullopt) {
        const std::lock_guard lock(mutex_);
        gate_.emplace();
        heldReader_ = onlyReader;
    }
    void ReleaseAnswers() {
        std::optional<TaskCompletionSource<>> gate;
        {
            const std::lock_guard lock(mutex_);
            gate.swap(gate_);
        }
        if (gate)
            gate->SetCompleted();
    }

    /// The events come only while the readers are watched.
    void Insert(uint8_t targetId, CardImage card) {
        bool started = false;
        {
            const std::lock_guard lock(mutex_);
            cards_.insert_or_assign(targetId, std::move(card));
            started = started_;
        }
        if (started)
            std::thread([this, targetId] { CardPutInField.Raise(targetId); }).join();
    }
    void Remove(uint8_t targetId) {
        bool started = false;
        {
            const std::lock_guard lock(mutex_);
            cards_.erase(targetId);
            started = started_;
        }
        if (started)
            std::thread([this, targetId] { CardRemovedFromField.Raise(targetId); }).join();
    }

    /// The commands sent so far, each with its reader's target id.
    std::vector<std::pair<uint8_t, QByteArray>> Sent() const {
        const std::lock_guard lock(mutex_);
        return sent_;
    }

    bool FailToStart = false;
    int Stops = 0;

private:
    std::vector<CardReaderInfo> listed_;
    mutable std::mutex mutex_;
    std::map<uint8_t, CardImage> cards_;
    std::optional<TaskCompletionSource<>> gate_;
    std::optional<uint8_t> heldReader_;
    std::vector<std::pair<uint8_t, QByteArray>> sent_;
    bool started_ = false;
};

} // namespace Korvid::Testing
