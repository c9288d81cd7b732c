// A body moving in the xy plane under forces, contacts and gravity; its object follows it.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

class b2Body;

namespace engine {

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    static void Describe(Type<Rigidbody2D>& type);

    BodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(BodyType2D type);

    // Set at once, object included, and read back exactly until the next step moves the body.
    Vector2 Position() const;
    void SetPosition(const Vector2& position);
    // Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    // Reaches the place by the end of the next step, meeting what is in the way on the way there.
    void MovePosition(const Vector2& position);
    void MoveRotation(float degrees);

    Vector2 Velocity() const;
    void SetVelocity(const Vector2& velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float Mass() const;
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

    // For the colliders and the 2D world.
    b2Body* Body() const { return _body; }
    void BeforeStep(float step);
    void AfterStep();

private:
    void Enabled() override;
    void Disabled() override;
    void PushPlacement();

    b2Body* _body = nullptr;
    BodyType2D _bodyType = BodyType2D::Dynamic;
    float _gravityScale = 1.0f;
    float _linearDrag = 0.0f;
    float _angularDrag = 0.05f;
    bool _fixedRotation = false;
    float _rotation = 0.0f;      // degrees as last set or stepped
    float _radians = 0.0f;       // the body's angle when _rotation was taken
    uint32_t _placedChange = 0;  // the transform's change count when the body last placed it
    bool _moving = false, _turning = false;
    Vector2 _moveTarget{0.0f};
    float _turnTarget = 0.0f;
    Vector2 _velocityBeforeMove{0.0f};
    float _spinBeforeMove = 0.0f;
};

}  // namespace engine
