// Relays of the 2D contacts and triggers of their object's colliders: a loss, or the entering object's end.
#pragma once

#include "engine/object/component.h"
#include "engine/physics2d/contact_2d.h"

// Ends the game when a 2D contact begins or a 2D collider enters; the game flow acts only during gameplay.
class OnCollision2DGameOver : public engine::Component, public engine::ContactListener2D {
public:
    static void Describe(engine::Type<OnCollision2DGameOver>& type);

private:
    void ContactEntered2D(const engine::Contact2D& contact) override;
    void TriggerEntered2D(engine::Collider2D& other) override;
    void GameOver();
};

// Destroys whatever enters its 2D trigger, in the entering object's own way.
class OnTrigger2DCustomDestroy : public engine::Component, public engine::ContactListener2D {
public:
    static void Describe(engine::Type<OnTrigger2DCustomDestroy>& type);

private:
    void TriggerEntered2D(engine::Collider2D& other) override;
};
