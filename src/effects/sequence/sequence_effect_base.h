// SequenceEffectBase: one step of a designer's chain, started with Execute, reporting when it is done.
#pragma once

#include <string>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"

class SequenceEffectBase : public engine::Component {
public:
    static void Describe(engine::Type<SequenceEffectBase>& type);

    // Raises OnPreExecute, then either reports completion at once (skipped) or runs CustomExecute.
    void Execute();
    // Prepares the step before it runs; composite and proxy steps chain their own steps here.
    virtual void Setup() {}
    void SetShouldSkip(bool value) { _shouldSkip = value; }
    const std::string& ID() const { return _id; }
    // Raises OnExecute; the argument is not used.
    void OnExecutedListener(SequenceEffectBase* step);

    engine::SceneEvent<> OnPreExecute;
    // Raised for each completion once the step has started; one reported from its own enabling is not.
    engine::SceneEvent<> OnExecute;
    // The completion notice, with the step itself; listeners run in the order they were added.
    SafeEvent<SequenceEffectBase*> OnExecuted;

protected:
    // The step's own work. For every call it raises OnExecuted with itself exactly once, now or later; a
    // step that never does holds its chain there.
    virtual void CustomExecute() = 0;
    void ReportExecuted() { OnExecuted.Invoke(this); }

    // Steps that extend these call the base first.
    void Enabled() override;
    void Disabled() override;

private:
    void Started() override;

    bool _executeInEnable = false;
    std::string _id;
    bool _register = false;
    bool _shouldSkip = false;
};
