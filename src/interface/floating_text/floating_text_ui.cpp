/*
 * Turns a string into a running text object in three steps: choose the template and parent,
 * instantiate at the wanted place, then let Begin fill in and enable the FloatingText component.
 * The public spawn methods differ only in how they place the object and in whether they pass an
 * end position. Nothing is kept about the texts made, so a caller that wants to follow one must
 * use the returned object.
 */
#include "interface/floating_text/floating_text_ui.h"

#include "core/utilities/scene_singleton.h"
#include "engine/world/world.h"
#include "interface/floating_text/floating_text.h"

DESCRIBE(FloatingTextUI, engine::Component) { FIELDS(FloatingTextWordPrefab, FloatingTextScreenMiddleRoot); }

using engine::GameObject;
using engine::Vector3;

FloatingTextUI* FloatingTextUI::Instance() { return FindSceneSingleton<FloatingTextUI>(); }

GameObject& FloatingTextUI::Template(GameObject* prefab) const {
    return prefab ? *prefab : *FloatingTextWordPrefab;
}

engine::Transform* FloatingTextUI::Root(engine::RectTransform* root) const {
    return root ? root : FloatingTextScreenMiddleRoot.Get();
}

// endPosition is optional and is copied into the component, so the pointer needs to be valid only
// during this call. A template without a FloatingText throws.
GameObject* FloatingTextUI::Begin(GameObject& made, std::string text, const Vector3* endPosition) {
    FloatingText* floating = made.GetComponentInChildren<FloatingText>(true);
    if (!floating) throw engine::EmptyReference("the template " + made.Name() + " has no FloatingText");
    floating->SetText(std::move(text));
    if (endPosition) {
        floating->ShouldOverrideEndPosition = true;
        floating->OverrideEndPosition = *endPosition;
    }
    // Enabling comes last, so that anything the component does on being enabled already finds its
    // text and end position.
    floating->SetIsEnabled(true);
    return &made;
}

GameObject* FloatingTextUI::SpawnWorldSpaceFloatingText(std::string text, Vector3 startPosition,
                                                        GameObject* prefab) {
    GameObject& made =
        engine::World::Current().Instantiate(Template(prefab), startPosition, engine::kIdentity);
    return Begin(made, std::move(text));
}

GameObject* FloatingTextUI::SpawnScreenSpaceFloatingText(std::string text, engine::RectTransform* root,
                                                         GameObject* prefab) {
    GameObject& made = engine::World::Current().Instantiate(Template(prefab), Root(root));
    // Clears whatever offset the new object has under its parent, so that it starts at the
    // parent's own origin.
    made.GetTransform().SetLocalPosition(Vector3(0.0f));
    return Begin(made, std::move(text));
}

GameObject* FloatingTextUI::SpawnScreenSpaceFloatingText(std::string text, Vector3 startPosition,
                                                         engine::RectTransform* root, GameObject* prefab) {
    GameObject& made =
        engine::World::Current().Instantiate(Template(prefab), startPosition, engine::kIdentity, Root(root));
    return Begin(made, std::move(text));
}

GameObject* FloatingTextUI::SpawnScreenSpaceFloatingText(std::string text, engine::RectTransform* root,
                                                         GameObject* prefab, Vector3 startPos,
                                                         Vector3 startOffset, Vector3 endOffset,
                                                         engine::Transform* endPositionTransform) {
    // The start offset is added before the object is made: startPos (100, 200, 0) with startOffset
    // (0, 50, 0) gives (100, 250, 0).
    GameObject& made = engine::World::Current().Instantiate(Template(prefab), startPos + startOffset,
                                                            engine::kIdentity, Root(root));
    // Without an end transform the text drifts as it would without an end point.
    if (!endPositionTransform) return Begin(made, std::move(text));
    // The end offset counts from the target, not from the start point. The sum is a plain value,
    // so a target that moves later does not bend the flight.
    const Vector3 end = endPositionTransform->Position() + endOffset;
    return Begin(made, std::move(text), &end);
}
