/*
 * Components that keep a label or image in step with the current language. They share one path:
 * Enabled redraws from the runtime's current index and then subscribes once, and each later change
 * reaches OnLanguageChangedListener, which drops repeats and calls the component's update. The
 * text components can also be set up from code, and their flags decide whether enabling, the first
 * outside setup or both start the subscription. LastLanguageIndexAssigned records the language
 * last drawn, and _didFirstEnable records that the component has subscribed. The helpers at the
 * top hold the font, lookup and subscription rules.
 */
#include "interface/localization/localized_assigners.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type.h"
#include "interface/localization/localization_runtime_manager.h"

DESCRIBE(LocalizationUITextAssign, engine::Component) {
    FIELDS(ContentKey, Params, FontIndex, UseStandardUIText, StandardUIText, RichTextLabel,
           ShouldSubscribeAndSetupInEnable, ShouldSubscribeAndSetupOnFirstExternalSetup,
           LastLanguageIndexAssigned, ParamsLength, _didFirstEnable, LocalizeParameters);
    OPERATIONS(SetRawValueExplicit, ClearText);
}

DESCRIBE(LocalizationInputKeyUITextAssign, engine::Component) {
    FIELDS(NoneKey, Params, FontIndex, Text, ShouldSubscribeAndSetupInEnable,
           ShouldSubscribeAndSetupOnFirstExternalSetup, LastLanguageIndexAssigned, ParamsLength,
           _didFirstEnable, LocalizeParameters);
    OPERATIONS(SetRawValueExplicit, ClearText);
}

DESCRIBE_RECORD(LocalizationUITextAssignMultipleKey::LocalizationPiece) {
    FIELDS(KeyOrRawValue, Params, IsKey);
}

DESCRIBE(LocalizationUITextAssignMultipleKey, engine::Component) {
    FIELDS(Pieces, FontIndex, Text, ShouldSubscribeAndSetupInEnable,
           ShouldSubscribeAndSetupOnFirstExternalSetup, LastLanguageIndexAssigned, _didFirstEnable);
    OPERATIONS(ExternalSetup, ClearText);
}

DESCRIBE(LocalizationUIFontOnlyAssign, engine::Component) {
    FIELDS(FontIndex, Text, ShouldSubscribeAndSetupInEnable, LastLanguageIndexAssigned, _didFirstEnable);
    OPERATIONS(ForceUpdate);
}

DESCRIBE(LocalizationSpriteUIImageAssign, engine::Component) {
    FIELDS(ContentKey, Image, LastLanguageIndexAssigned, _didFirstEnable);
    OPERATIONS(SetupKeyAndLocalize);
}

namespace {

LocalizationRuntimeManager& Runtime() { return LocalizationRuntimeManager::Instance(); }

// A font with no name keeps the label's own; the look changes only together with the font.
void ApplyFont(engine::RichText& label, const LanguageFontData& font) {
    // When the label already has this font its material is left alone too, so a material set on
    // the label by other code survives the redraw.
    if (font.FontAsset.empty() || font.FontAsset == label.FontName()) return;
    label.SetFontName(font.FontAsset);
    if (font.Material) label.SetSharedMaterial(font.Material.Get());
}

// The key's text, formatted with the parameters (themselves keys when `localize`) when there are any.
std::string Localized(const std::string& key, const std::vector<std::string>& params, int paramsLength,
                      bool localize, const engine::Object* source) {
    auto& runtime = Runtime();
    // Without parameters the text is not formatted at all, so any braces in it are shown as
    // written.
    if (paramsLength == 0) return runtime.GetCurrentLanguageValueForKey(key, source);
    if (!localize) return runtime.GetCurrentLanguageValueForKey(key, source, params);
    std::vector<std::string> looked;
    looked.reserve(params.size());
    // A parameter that is not a known key comes back unchanged, with an error in the log. Plain
    // values such as numbers therefore still appear when `localize` is on, but each lookup logs.
    for (const auto& p : params) looked.push_back(runtime.GetCurrentLanguageValueForKey(p, source));
    return runtime.GetCurrentLanguageValueForKey(key, source, looked);
}

engine::Text* StandardTextOn(engine::GameObject& object) {
    for (auto* text : object.GetComponents<engine::Text>())
        if (!dynamic_cast<engine::RichText*>(text)) return text;
    return nullptr;
}

template <class A>
void Subscribe(A* assigner, void (A::*listener)(int, int), bool& did) {
    // The flag limits each component to one subscription however often it is enabled or set up,
    // and tells Unsubscribe whether there is anything to remove. Disabling does not unsubscribe,
    // which is why the listeners check for an active component themselves.
    if (std::exchange(did, true)) return;
    Runtime().OnLanguageChanged.AddListener(assigner, listener);
}

// While the game shuts down the runtime may be gone: never create one just to leave it.
template <class A>
void Unsubscribe(A* assigner, void (A::*listener)(int, int), bool did) {
    if (did && LocalizationRuntimeManager::HasRawInstance())
        Runtime().OnLanguageChanged.RemoveListener(assigner, listener);
}

}  // namespace

// --- LocalizationUITextAssign

void LocalizationUITextAssign::Enabled() {
    // Params may have been filled in without going through SetupKeyAndLocalize, so the count is
    // taken here, before the redraw below uses it to decide whether to format.
    ParamsLength = static_cast<int>(Params.size());
    if (!ShouldSubscribeAndSetupInEnable) return;
    // The listener ignores its first argument, so 0 merely fills the place of the previous index.
    OnLanguageChangedListener(0, Runtime().CurrentLanugageIndex);
    Setup();
}

void LocalizationUITextAssign::Destroyed() {
    Unsubscribe(this, &LocalizationUITextAssign::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationUITextAssign::AuthoringReset() {
    RichTextLabel = GetGameObject().GetComponent<engine::RichText>();
    StandardUIText = StandardTextOn(GetGameObject());
    // A plain text on the object takes precedence: with both kinds present, the rich label is
    // stored but not written to.
    UseStandardUIText = static_cast<bool>(StandardUIText);
}

void LocalizationUITextAssign::Setup() {
    Subscribe(this, &LocalizationUITextAssign::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationUITextAssign::OnLanguageChangedListener(int, int newLanguageID) {
    // A change that arrives while inactive is skipped without being recorded. A label drawn in
    // language 0 and disabled during a switch to 2 still holds 0, so the refresh on enable sees a
    // difference and redraws it.
    if (!IsActiveAndEnabled() || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    UpdateContent();
}

void LocalizationUITextAssign::SetupKeyAndLocalize(std::string newKey, std::vector<std::string> parameters,
                                                   bool localizeParameters) {
    LocalizeParameters = localizeParameters;
    ContentKey = std::move(newKey);
    // An empty list keeps the earlier parameters instead of clearing them, so a caller can change
    // the key alone.
    if (!parameters.empty()) {
        Params = std::move(parameters);
        ParamsLength = static_cast<int>(Params.size());
    }
    // The key may change while the language does not, so the text is updated directly and not
    // through the listener, which would drop the equal index. Recording the index spares a second
    // redraw at the next enable.
    LastLanguageIndexAssigned = Runtime().CurrentLanugageIndex;
    UpdateContent();
    if (ShouldSubscribeAndSetupOnFirstExternalSetup) Setup();
}

void LocalizationUITextAssign::UpdateContent() {
    UpdateFont();
    SetTextRaw(Localized(ContentKey, Params, ParamsLength, LocalizeParameters, this));
}

void LocalizationUITextAssign::UpdateFont() {
    // Language fonts apply to rich labels only; a plain text keeps the font it has.
    if (UseStandardUIText || !RichTextLabel) return;
    ApplyFont(*RichTextLabel, Runtime().GetCurrentLanguageFontAsset(FontIndex));
}

void LocalizationUITextAssign::SetTextRaw(const std::string& text) {
    if (UseStandardUIText) {
        // The flag alone picks the target. If that label is missing, an error is logged and the
        // other label is not tried.
        if (!StandardUIText) {
            engine::Log::Error("StandardUIText is null, but UseStandardUIText set to true!", this);
            return;
        }
        StandardUIText->SetText(text);
        return;
    }
    if (!RichTextLabel) {
        engine::Log::Error("RichTextLabel is null, but UseStandardUIText set to false!", this);
        return;
    }
    RichTextLabel->SetText(text);
}

// Shows text that is not looked up. ContentKey stays as it was, so the next language change puts
// the key's text back over the raw value.
void LocalizationUITextAssign::SetRawValueExplicit(const std::string& rawValue) {
    UpdateFont();
    SetTextRaw(rawValue);
}

void LocalizationUITextAssign::ClearText() { SetTextRaw(""); }

// --- LocalizationInputKeyUITextAssign

void LocalizationInputKeyUITextAssign::Enabled() {
    ParamsLength = static_cast<int>(Params.size());
    if (!ShouldSubscribeAndSetupInEnable) return;
    // The count above must already be set, since this call may format the text at once.
    OnLanguageChangedListener(0, Runtime().CurrentLanugageIndex);
    Setup();
}

void LocalizationInputKeyUITextAssign::Destroyed() {
    Unsubscribe(this, &LocalizationInputKeyUITextAssign::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationInputKeyUITextAssign::AuthoringReset() {
    Text = GetGameObject().GetComponent<engine::RichText>();
}

void LocalizationInputKeyUITextAssign::Setup() {
    Subscribe(this, &LocalizationInputKeyUITextAssign::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationInputKeyUITextAssign::OnLanguageChangedListener(int, int newLanguageID) {
    if (!IsActiveAndEnabled() || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    UpdateContent();
}

void LocalizationInputKeyUITextAssign::SetupKeyAndLocalize(std::string newKey,
                                                           std::vector<std::string> parameters,
                                                           bool localizeParameters) {
    LocalizeParameters = localizeParameters;
    NoneKey = std::move(newKey);
    // As in the text component, an empty list leaves the parameters of the previous call in use.
    if (!parameters.empty()) {
        Params = std::move(parameters);
        ParamsLength = static_cast<int>(Params.size());
    }
    LastLanguageIndexAssigned = Runtime().CurrentLanugageIndex;
    UpdateContent();
    if (ShouldSubscribeAndSetupOnFirstExternalSetup) Setup();
}

void LocalizationInputKeyUITextAssign::UpdateContent() {
    UpdateFont();
    SetTextRaw(Localized(NoneKey, Params, ParamsLength, LocalizeParameters, this));
}

void LocalizationInputKeyUITextAssign::UpdateFont() {
    if (Text) ApplyFont(*Text, Runtime().GetCurrentLanguageFontAsset(FontIndex));
}

void LocalizationInputKeyUITextAssign::SetTextRaw(const std::string& text) {
    // A missing label is passed over without an error here, unlike in LocalizationUITextAssign.
    if (Text) Text->SetText(text);
}

void LocalizationInputKeyUITextAssign::SetRawValueExplicit(const std::string& rawValue) {
    // Raw values are drawn in the asset's default font, not in the current language's.
    // UpdateContent goes back to the language font when NoneKey's text is next shown.
    if (Text) ApplyFont(*Text, Runtime().GetDefaultFontAsset());
    SetTextRaw(rawValue);
}

void LocalizationInputKeyUITextAssign::ClearText() { SetTextRaw(""); }

// --- LocalizationUITextAssignMultipleKey

void LocalizationUITextAssignMultipleKey::Enabled() {
    // No parameter count is taken here, because each piece carries its own list and UpdateContent
    // checks that list directly.
    if (!ShouldSubscribeAndSetupInEnable) return;
    OnLanguageChangedListener(0, Runtime().CurrentLanugageIndex);
    Setup();
}

void LocalizationUITextAssignMultipleKey::Destroyed() {
    Unsubscribe(this, &LocalizationUITextAssignMultipleKey::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationUITextAssignMultipleKey::AuthoringReset() {
    Text = GetGameObject().GetComponent<engine::RichText>();
}

void LocalizationUITextAssignMultipleKey::Setup() {
    Subscribe(this, &LocalizationUITextAssignMultipleKey::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationUITextAssignMultipleKey::OnLanguageChangedListener(int, int newLanguageID) {
    if (!IsActiveAndEnabled() || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    UpdateContent();
}

void LocalizationUITextAssignMultipleKey::ExternalSetup() {
    // Draws the pieces as they are at the time of the call, so they must be filled in first.
    // LastLanguageIndexAssigned is not touched, so a later enable may build the same text once
    // more.
    UpdateContent();
    if (ShouldSubscribeAndSetupOnFirstExternalSetup) Setup();
}

void LocalizationUITextAssignMultipleKey::UpdateContent() {
    auto& runtime = Runtime();
    if (Text) ApplyFont(*Text, runtime.GetCurrentLanguageFontAsset(FontIndex));
    std::string text;
    // Pieces are joined in order with nothing between them, so spaces and punctuation must be
    // pieces of their own or part of a text. A raw "(", a key whose text is "Jump" and a raw ")"
    // give "(Jump)". A key without a text adds its own name, and the pieces after it are still
    // joined.
    for (const auto& piece : Pieces) {
        if (!piece.IsKey)
            text += piece.KeyOrRawValue;
        else if (!piece.Params.empty())
            text += runtime.GetCurrentLanguageValueForKey(piece.KeyOrRawValue, this, piece.Params);
        else
            text += runtime.GetCurrentLanguageValueForKey(piece.KeyOrRawValue, this);
    }
    // The text is built even without a label, so missing keys are logged either way.
    if (Text) Text->SetText(text);
}

void LocalizationUITextAssignMultipleKey::ClearText() {
    if (Text) Text->SetText("");
}

// --- LocalizationUIFontOnlyAssign

void LocalizationUIFontOnlyAssign::Enabled() {
    // With the flag off this component never subscribes, and its font changes only when
    // ForceUpdate is called.
    if (!ShouldSubscribeAndSetupInEnable) return;
    OnLanguageChangedListener(0, Runtime().CurrentLanugageIndex);
    Subscribe(this, &LocalizationUIFontOnlyAssign::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationUIFontOnlyAssign::Destroyed() {
    Unsubscribe(this, &LocalizationUIFontOnlyAssign::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationUIFontOnlyAssign::AuthoringReset() {
    Text = GetGameObject().GetComponent<engine::RichText>();
}

void LocalizationUIFontOnlyAssign::OnLanguageChangedListener(int, int newLanguageID) {
    if (!IsActiveAndEnabled() || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    ForceUpdate();
}

// Skips the listener's check for a repeated index, so it can apply the font again within the same
// language, for example after FontIndex has changed. The label's text is left alone.
void LocalizationUIFontOnlyAssign::ForceUpdate() {
    if (Text) ApplyFont(*Text, Runtime().GetCurrentLanguageFontAsset(FontIndex));
}

// --- LocalizationSpriteUIImageAssign

void LocalizationSpriteUIImageAssign::Enabled() {
    // No flag guards this, so each enable brings the image up to date and the first one
    // subscribes.
    OnLanguageChangedListener(0, Runtime().CurrentLanugageIndex);
    Subscribe(this, &LocalizationSpriteUIImageAssign::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationSpriteUIImageAssign::Destroyed() {
    Unsubscribe(this, &LocalizationSpriteUIImageAssign::OnLanguageChangedListener, _didFirstEnable);
}

void LocalizationSpriteUIImageAssign::AuthoringReset() {
    Image = GetGameObject().GetComponent<engine::Image>();
}

void LocalizationSpriteUIImageAssign::OnLanguageChangedListener(int, int newLanguageID) {
    if (!IsActiveAndEnabled() || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    UpdateContent();
}

// Does not subscribe; that happens in Enabled. On an object that has not been enabled yet, this
// sets the sprite for the current language, and later changes are followed once it is enabled.
void LocalizationSpriteUIImageAssign::SetupKeyAndLocalize(std::string newKey) {
    ContentKey = std::move(newKey);
    LastLanguageIndexAssigned = Runtime().CurrentLanugageIndex;
    UpdateContent();
}

void LocalizationSpriteUIImageAssign::UpdateContent() {
    // The sprite may be the asset's default one, or null when the runtime has no data asset, and
    // it replaces the image's sprite in either case.
    if (Image) Image->SetSprite(Runtime().GetCurrentLanguageSpriteForKey(ContentKey));
}
