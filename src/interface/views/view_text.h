// The label pair of the views: the standard text when it is set, else the rich label; none is skipped.
#pragma once

#include <string>

#include "engine/ref/ref.h"
#include "engine/ui/text.h"

inline void WriteLabel(const engine::Ref<engine::Text>& text, const engine::Ref<engine::RichText>& rich,
                       std::string value) {
    if (text) {
        text->SetText(std::move(value));
    } else if (rich) {
        rich->SetText(std::move(value));
    }
}
