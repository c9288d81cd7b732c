// A text sink that code writes to without knowing which kind of text shows it.
#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/text.h"

class TextDisplayProvider : public engine::Component {
public:
    static void Describe(engine::Type<TextDisplayProvider>& type);
    virtual void SetText(std::string text) = 0;
};

// Writes a rich-text label.
class TextDisplayProviderRichText : public TextDisplayProvider {
public:
    static void Describe(engine::Type<TextDisplayProviderRichText>& type);
    void SetText(std::string text) override;

    engine::Ref<engine::RichText> TextComponent;

private:
    void AuthoringReset() override;
};

// Writes a standard text.
class TextDisplayProviderStandardUI : public TextDisplayProvider {
public:
    static void Describe(engine::Type<TextDisplayProviderStandardUI>& type);
    void SetText(std::string text) override;

    engine::Ref<engine::Text> TextComponent;

private:
    void AuthoringReset() override;
};
