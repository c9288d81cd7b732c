// SetRichTextEffect: a step that writes a fixed text into a label and is done at once.
#pragma once

#include <string>

#include "effects/sequence/sequence_effect_base.h"
#include "engine/ref/ref.h"

namespace engine {
class RichText;
}

class SetRichTextEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<SetRichTextEffect>& type);

private:
    void CustomExecute() override;
    void AuthoringReset() override;

    engine::Ref<engine::RichText> _textComponent;
    std::string _textContent;
};
