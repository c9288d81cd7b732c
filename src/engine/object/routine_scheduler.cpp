/*
 * Owns the coroutine frames of started routines and drives them from one wait to the next. Start
 * runs the body to its first wait through Step, which then arms that wait; Resume later steps the
 * records that Due accepts for the phase. Stopping only marks a record, because a routine may stop
 * itself or another while frames are still on the call stack. Collect destroys the marked frames
 * once _resuming is back to zero.
 */
#include "engine/object/routine_scheduler.h"

#include "engine/log/log.h"
#include "engine/object/world_base.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& record : _records) {
        if (record->handle) record->handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
    // Release hands the frame over to this function, so the refusal below has to destroy it.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.IsDestroying()) {
        Log::Error(fmt::format("Cannot start the routine \"{}\": its object is inactive", name), &owner);
        handle.destroy();
        return {};
    }
    auto record = std::make_unique<Record>();
    record->handle = handle;
    record->owner = Ref<Component>(owner);
    record->name = std::move(name);
    record->id = ++_nextId;
    // This reference survives the move into the list and any later growth of it, since the record
    // itself stays in place on the heap.
    Record& started = *record;
    _records.push_back(std::move(record));
    const RoutineHandle result{started.id};
    // The body runs to its first wait inside the start call.
    if (!Step(started)) {
        Collect();
        return {};
    }
    return result;
}

bool RoutineScheduler::Step(Record& record) {
    record.running = true;
    ++_resuming;
    record.handle.resume();
    --_resuming;
    record.running = false;
    // The exchange leaves null in the promise, so a failure is reported once. A failed routine may
    // be marked stopped twice here, which is fine because Collect only compares the count with
    // zero.
    if (auto failure = std::exchange(record.handle.promise().failure, nullptr)) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            _world.ReportFailure(record.owner.Get(), fmt::format("in routine {}: {}", record.name, e.what()));
        }
        MarkStopped(record);
    }
    if (record.handle.done()) MarkStopped(record);
    // The body may have stopped its own routine; then no new wait is armed.
    if (record.stopped) return false;
    Arm(record);
    return true;
}

void RoutineScheduler::Arm(Record& record) {
    const RoutineWait& wait = record.handle.promise().wait;
    const Clock& clock = _world.GetClock();
    record.startFrame = clock.FrameCount();
    // A wait of 0.5 seconds begun at 10.0 gets the deadline 10.5, on the scaled or the unscaled
    // clock according to its kind.
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds:
            record.deadline = clock.PreciseNow() + wait.seconds;
            break;
        case RoutineWait::Kind::RealSeconds:
            record.deadline = clock.PreciseUnscaledNow() + wait.seconds;
            break;
        default:
            record.deadline = 0.0;
            break;
    }
}

bool RoutineScheduler::Due(const Record& record, Phase phase) const {
    const RoutineWait& wait = record.handle.promise().wait;
    const Clock& clock = _world.GetClock();
    // These two waits depend on the phase alone, so they can end in the same frame they began.
    switch (wait.kind) {
        case RoutineWait::Kind::PhysicsStep:
            return phase == Phase::PhysicsStep;
        case RoutineWait::Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        default:
            break;
    }
    // Frame waits never resume in the frame they began.
    if (phase != Phase::Frame || clock.FrameCount() <= record.startFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::Seconds:
            return clock.PreciseNow() >= record.deadline;
        case RoutineWait::Kind::RealSeconds:
            return clock.PreciseUnscaledNow() >= record.deadline;
        case RoutineWait::Kind::Until: {
            bool met = false;
            // A wait without a condition counts as met.
            _world.Guard(record.owner.Get(), [&] { met = !wait.until || wait.until(); });
            return met;
        }
        default:
            return false;
    }
}

void RoutineScheduler::Resume(Phase phase) {
    const size_t count = _records.size();  // routines started during this pass wait their turn
    ++_resuming;                           // nothing is erased while the pass walks the list
    // Walks by index because a step may start routines and make the list reallocate.
    for (size_t i = 0; i < count; ++i) {
        Record& record = *_records[i];
        // Deactivating or destroying the owner stops its routines, so no owner check is needed here.
        if (!record.stopped && Due(record, phase)) Step(record);
    }
    --_resuming;
    Collect();
}

void RoutineScheduler::Collect() {
    // Returning early keeps the count, so a Collect after the outermost step still finds the work.
    if (_resuming > 0 || _stoppedCount == 0) return;  // never free a running frame
    _stoppedCount = 0;
    std::erase_if(_records, [](const std::unique_ptr<Record>& record) {
        if (!record->stopped || record->running) return false;
        record->handle.destroy();
        return true;
    });
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (auto& record : _records) {
        if (record->owner.Get() == &owner && record->name == name) MarkStopped(*record);
    }
    Collect();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& record : _records) {
        // Ids are not reused, so a handle matches at most one record, and none once that record is
        // freed.
        if (record->id == handle.id) MarkStopped(*record);
    }
    Collect();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& record : _records) {
        if (record->owner.Get() == &owner) MarkStopped(*record);
    }
    Collect();
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(_records.begin(), _records.end(), [&](const auto& record) {
        // Stopped records can stay listed until Collect, so they are left out here.
        return !record->stopped && record->owner.Get() == &owner && record->name == name;
    });
}

size_t RoutineScheduler::Count() const {
    return std::count_if(_records.begin(), _records.end(), [](const auto& r) { return !r->stopped; });
}

}  // namespace engine
