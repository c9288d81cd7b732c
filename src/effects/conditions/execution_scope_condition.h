// A condition shared by scope: each instance its own, one per ID, or one for the whole game, per kind.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "effects/conditions/execution_conditions.h"
#include "engine/reflect/poly.h"
#include "engine/world/world.h"

enum class ExecutionScopeType { Local, ID, Global };
ENUM_NAMES(ExecutionScopeType, Local, ID, Global)

// T is a condition kind; the shared conditions of one T belong to the world.
template <class T>
class ExecutionScopeSerializableCondition : public SerializableIDConditionBase {
public:
    using ScopeType = ExecutionScopeType;

    bool IsValid() override { return GetScopedCondition().IsValid(); }
    void Consume() override { GetScopedCondition().Consume(); }
    void Reset() override { GetScopedCondition().Reset(); }

    // Drops the global condition and every per-ID condition of this kind.
    static void GlobalInitialize() {
        Shared& shared = SharedConditions();
        shared.global.reset();
        shared.byID.reset();
    }
    // The first call of each instance wipes every shared condition of this kind.
    void Initialize() {
        if (!_didInitialize) {
            _didInitialize = true;
            GlobalInitialize();
        }
        GetScopedCondition();
    }
    // In ID scope, forgets the condition shared under this ID.
    void Deinitialize() {
        Shared& shared = SharedConditions();
        if (ScopeMode == ScopeType::ID && shared.byID) shared.byID->erase(ID);
    }
    // Makes a reset LocalCondition when there is none; an authored one is kept as it is.
    void InitializeLocalCondition() {
        if (LocalCondition) return;
        LocalCondition.template Emplace<T>().Reset();
    }
    T& GetScopedCondition() {
        if (ScopeMode == ScopeType::Local) {
            InitializeLocalCondition();
            return *LocalCondition;
        }
        Shared& shared = SharedConditions();
        if (ScopeMode == ScopeType::ID) {
            if (!shared.byID) shared.byID.emplace();
            auto& entry = (*shared.byID)[ID];
            if (!entry) entry = NewShared();
            return *entry;
        }
        if (!shared.global) shared.global = NewShared();
        return *shared.global;
    }

    ScopeType ScopeMode = ScopeType::Local;
    bool UseLocalConditionForOtherModes = false;
    engine::Poly<T> LocalCondition;

private:
    struct Shared {
        std::shared_ptr<T> global;
        std::optional<std::map<std::string, std::shared_ptr<T>, std::less<>>> byID;
    };
    static Shared& SharedConditions() { return engine::World::Current().Statics<Shared>(); }

    // With UseLocalConditionForOtherModes, a copy of this instance's local condition as it is now, so the
    // shared one outlives the instance that first asked; else a new one, reset.
    std::shared_ptr<T> NewShared() {
        if (UseLocalConditionForOtherModes) {
            InitializeLocalCondition();
            return std::make_shared<T>(*LocalCondition);
        }
        auto made = std::make_shared<T>();
        made->Reset();
        return made;
    }

    bool _didInitialize = false;
};

// The scope condition over consumable counts.
class ExecutionScopeConsumableCountSerializableCondition
    : public ExecutionScopeSerializableCondition<ExecutionConsumableCountSerializableCondition> {
public:
    static void Describe(engine::Type<ExecutionScopeConsumableCountSerializableCondition>& type);
};
