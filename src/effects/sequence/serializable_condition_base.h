// The bases of the execution conditions that gate how often and when an effect may run.
#pragma once

#include <string>

#include "engine/reflect/type.h"

// A rule asked before an execution and told after it. A kind starts in its reset state: since a base
// cannot call a kind's Reset while it is being built, every kind's member defaults are its reset state.
class SerializableConditionBase {
public:
    static void Describe(engine::Type<SerializableConditionBase>& type);
    virtual ~SerializableConditionBase() = default;

    // Whether an execution may happen now; a kind may draw a random answer and keep it until Consume.
    virtual bool IsValid() = 0;
    // Records that an execution happened.
    virtual void Consume() = 0;
    virtual void Reset() = 0;
};

// A condition whose state may be shared with others under one ID.
class SerializableIDConditionBase : public SerializableConditionBase {
public:
    static void Describe(engine::Type<SerializableIDConditionBase>& type);

    std::string ID;
};
