// A sequence step that writes a text into a label found by its ID.
#pragma once

#include <string>

#include "effects/sequence/sequence_effect_base.h"

// Writes _textContent into the label registered under _textID, then reports; an unregistered ID fails the
// call and the step does not report.
class SetTextContentEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<SetTextContentEffect>& type);

    const std::string& TextID() const { return _textID; }

protected:
    void CustomExecute() override;

private:
    std::string _textID;
    std::string _textContent;
};
