// The keepers: components that hold part of a transform still against animation, parenting or physics.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/object/transform.h"

// Holds the local position, re-applied only when it drifted.
class KeepLocalPosition : public engine::Component {
public:
    static void Describe(engine::Type<KeepLocalPosition>& type);

    engine::Ref<engine::Transform> MyTransform;
    engine::Vector3 LocalPosition{0.0f};
    bool UseUpdate = true;     // every frame; otherwise at the end of every frame
    bool CacheInStart = true;  // otherwise re-cached every time it is enabled

private:
    void AuthoringReset() override;
    void Enabled() override;
    void Started() override;
    void Tick() override;
    void EndOfFrame() override;
    void Apply();
};

// Holds the local rotation, re-applied only when it turned beyond a small tolerance.
class KeepLocalRotation : public engine::Component {
public:
    static void Describe(engine::Type<KeepLocalRotation>& type);

    engine::Ref<engine::Transform> MyTransform;
    bool UseUpdate = true;
    bool CacheInStart = true;

private:
    void AuthoringReset() override;
    void Enabled() override;
    void Started() override;
    void Tick() override;
    void EndOfFrame() override;
    void Apply();

    engine::Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Pins chosen axes of the world position (world space despite the name).
class KeepLocalPositionPerAxis : public engine::Component {
public:
    static void Describe(engine::Type<KeepLocalPositionPerAxis>& type);

    engine::Ref<engine::Transform> Transform;
    engine::Vector3 CachedPosition{0.0f};
    bool CachePositionInAwake = false;
    bool CacheX = true;
    bool CacheY = true;
    bool CacheZ = true;
    bool FixedX = true;
    bool FixedY = true;
    bool FixedZ = true;

private:
    void AuthoringReset() override;
    void Created() override;
    void Tick() override;
};

// Freezes chosen axes of the position, local or world, at the end of every frame.
class KeepPosition : public engine::Component {
public:
    static void Describe(engine::Type<KeepPosition>& type);

    engine::Ref<engine::Transform> Transform;
    bool IsLocal = true;
    bool UseCustomPosition = false;
    engine::Vector3 CustomPosition{0.0f};  // in the space IsLocal chooses
    engine::Vector3 CachedPosition{0.0f};
    bool FreezeX = true;
    bool FreezeY = true;
    bool FreezeZ = true;

private:
    void AuthoringReset() override;
    void Started() override;
    void EndOfFrame() override;
};

// Keeps chosen axes of the world position it had when last enabled.
class KeepPositionAxis : public engine::Component {
public:
    static void Describe(engine::Type<KeepPositionAxis>& type);

    engine::Ref<engine::Transform> TargetTransform;
    bool KeepX = true;
    bool KeepY = true;
    bool KeepZ = true;

private:
    void AuthoringReset() override;
    void Enabled() override;
    void Tick() override;

    engine::Vector3 _cachedPosition{0.0f};
};

// Writes back one rotation, local or world, every frame or at the end of it.
class KeepRotation : public engine::Component {
public:
    static void Describe(engine::Type<KeepRotation>& type);

    engine::Ref<engine::Transform> Transform;
    bool UseLocalRotation = false;
    bool UseLateUpdate = true;
    bool UseCustomRotation = false;
    engine::Vector3 CustomRotation{0.0f};  // euler degrees

private:
    void AuthoringReset() override;
    void Started() override;
    void Tick() override;
    void EndOfFrame() override;
    void Apply();

    engine::Quaternion _r{1.0f, 0.0f, 0.0f, 0.0f};
};

// Keeps the world scale whatever the parent's scale becomes.
class KeepLossyScale : public engine::Component {
public:
    static void Describe(engine::Type<KeepLossyScale>& type);

    engine::Ref<engine::Transform> Transform;
    engine::Vector3 LossyScaleToKeep{1.0f};

private:
    void AuthoringReset() override;
    void EndOfFrame() override;

    engine::Vector3 _lastLossyScale{0.0f};
};
