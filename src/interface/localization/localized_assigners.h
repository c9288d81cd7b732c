// Components that show the current language's text, font or picture on an interface element and follow
// every language change.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// A text by key, with optional format parameters, on a standard text or a rich label.
class LocalizationUITextAssign : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationUITextAssign>& type);

    // Empty parameters keep the ones in use.
    void SetupKeyAndLocalize(std::string newKey, std::vector<std::string> parameters,
                             bool localizeParameters);
    void SetRawValueExplicit(const std::string& rawValue);
    void ClearText();

    std::string ContentKey;
    std::vector<std::string> Params;
    int FontIndex = -1;  // -1: the language's first font
    bool UseStandardUIText = true;
    engine::Ref<engine::Text> StandardUIText;
    engine::Ref<engine::RichText> RichTextLabel;
    bool ShouldSubscribeAndSetupInEnable = true;
    bool ShouldSubscribeAndSetupOnFirstExternalSetup = false;
    int LastLanguageIndexAssigned = -1;
    int ParamsLength = 0;
    bool LocalizeParameters = false;

private:
    void Enabled() override;
    void Destroyed() override;
    void AuthoringReset() override;
    void UpdateContent();
    void UpdateFont();
    void SetTextRaw(const std::string& text);
    void Setup();
    void OnLanguageChangedListener(int lastLanguageID, int newLanguageID);

    bool _didFirstEnable = false;
};

// A text whose key is set by code, on a rich label; raw text shows in the default font.
class LocalizationInputKeyUITextAssign : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationInputKeyUITextAssign>& type);

    void SetupKeyAndLocalize(std::string newKey, std::vector<std::string> parameters,
                             bool localizeParameters);
    void SetRawValueExplicit(const std::string& rawValue);
    void ClearText();

    std::string NoneKey;
    std::vector<std::string> Params;
    int FontIndex = -1;
    engine::Ref<engine::RichText> Text;
    bool ShouldSubscribeAndSetupInEnable = true;
    bool ShouldSubscribeAndSetupOnFirstExternalSetup = false;
    int LastLanguageIndexAssigned = -1;
    int ParamsLength = 0;
    bool LocalizeParameters = false;

private:
    void Enabled() override;
    void Destroyed() override;
    void AuthoringReset() override;
    void UpdateContent();
    void UpdateFont();
    void SetTextRaw(const std::string& text);
    void Setup();
    void OnLanguageChangedListener(int lastLanguageID, int newLanguageID);

    bool _didFirstEnable = false;
};

// A text assembled from keys and literal pieces, in list order.
class LocalizationUITextAssignMultipleKey : public engine::Component {
public:
    struct LocalizationPiece {
        static void Describe(engine::Type<LocalizationPiece>& type);
        std::string KeyOrRawValue;
        std::vector<std::string> Params;
        bool IsKey = false;  // false: literal text
    };

    static void Describe(engine::Type<LocalizationUITextAssignMultipleKey>& type);

    void ExternalSetup();
    void ClearText();

    std::vector<LocalizationPiece> Pieces;
    int FontIndex = -1;
    engine::Ref<engine::RichText> Text;
    bool ShouldSubscribeAndSetupInEnable = true;
    bool ShouldSubscribeAndSetupOnFirstExternalSetup = false;
    int LastLanguageIndexAssigned = -1;

private:
    void Enabled() override;
    void Destroyed() override;
    void AuthoringReset() override;
    void UpdateContent();
    void Setup();
    void OnLanguageChangedListener(int lastLanguageID, int newLanguageID);

    bool _didFirstEnable = false;
};

// Only the current language's font on a rich label; the text stays.
class LocalizationUIFontOnlyAssign : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationUIFontOnlyAssign>& type);

    void ForceUpdate();

    int FontIndex = -1;
    engine::Ref<engine::RichText> Text;
    bool ShouldSubscribeAndSetupInEnable = true;
    int LastLanguageIndexAssigned = -1;

private:
    void Enabled() override;
    void Destroyed() override;
    void AuthoringReset() override;
    void OnLanguageChangedListener(int lastLanguageID, int newLanguageID);

    bool _didFirstEnable = false;
};

// The current language's picture for a sprite key, on an image.
class LocalizationSpriteUIImageAssign : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationSpriteUIImageAssign>& type);

    void SetupKeyAndLocalize(std::string newKey);

    std::string ContentKey;
    engine::Ref<engine::Image> Image;
    int LastLanguageIndexAssigned = -1;

private:
    void Enabled() override;
    void Destroyed() override;
    void AuthoringReset() override;
    void UpdateContent();
    void OnLanguageChangedListener(int lastLanguageID, int newLanguageID);

    bool _didFirstEnable = false;
};
