/*
 * Picks a draggable object under the pointer and passes it the drag as camera rays. A press casts
 * through the scene and starts the drag, moves update it, and it ends by release or by the object
 * becoming non-interactable. _currentDraggableObject is the shared state: while a drag runs, this
 * controller also listens to that object's interactability, and Forget undoes both together.
 */
#include "toolkit/dragging/draggable_object_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/physics_world.h"
#include "toolkit/dragging/camera_ray.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(DraggableObjectController, GameplayBehaviourBase) {
    FIELDS(_inputManager, _draggableObjectsCastLayerMask, _currentDraggableObject);
}

void DraggableObjectController::Started() {
    _inputManager->OnDragPressed.AddListener(this, &DraggableObjectController::OnPressed);
    _inputManager->OnDragChangedNewPosition.AddListener(this, &DraggableObjectController::OnMoved);
    _inputManager->OnDragReleasedPosition.AddListener(this, &DraggableObjectController::OnReleased);
}

// Drops the held object without calling DragStop or DragStopInterrupt on it.
void DraggableObjectController::Unsetup(bool /*isQuittingGameplay*/) { Forget(); }

// Unsubscribes before clearing the reference, which is the only route to the object. Callers that
// still need the object must copy the pointer first.
void DraggableObjectController::Forget() {
    if (DraggableObjectBase* held = _currentDraggableObject.Get())
        held->OnCanBeInteractedChanged.RemoveListener(this,
                                                      &DraggableObjectController::OnCanBeInteractedChanged);
    _currentDraggableObject = nullptr;
}

void DraggableObjectController::OnPressed(Vector3 screenPosition) {
    const engine::Ray ray = CameraRayThrough(Vector2(screenPosition));
    const engine::PhysicsWorld& physics = engine::PhysicsService::Current().Physics();
    const engine::QueryFilter filter{_draggableObjectsCastLayerMask, engine::QueryTriggers::Hit};
    DraggableObjectBase* picked = nullptr;
    // Takes the first hit, in the order returned, that belongs to an interactable draggable; other
    // hits don't block the search. Looking through the parents lets a collider sit on a child of
    // the draggable.
    for (const engine::RaycastHit& hit :
         physics.RaycastAll(ray.origin, ray.direction, engine::kUnlimited, filter)) {
        engine::Collider* collider = engine::ColliderOfUserId(hit.userId);
        if (!collider) continue;
        DraggableObjectBase* draggable =
            collider->GetGameObject().GetComponentInParent<DraggableObjectBase>();
        if (draggable && draggable->CanBeInteracted()) {
            picked = draggable;
            break;
        }
    }
    // When nothing suitable is hit, an object still held from before is started again.
    if (!picked) picked = _currentDraggableObject.Get();
    if (!picked) return;
    // Comes before the new subscription, so pressing the object already held doesn't leave two
    // listeners on it.
    Forget();
    _currentDraggableObject = picked;
    // Subscribed before DragStart, so a loss of interactability during the start already
    // interrupts the drag.
    picked->OnCanBeInteractedChanged.AddListener(this, &DraggableObjectController::OnCanBeInteractedChanged);
    picked->DragStart(ray);
}

void DraggableObjectController::OnMoved(Vector3 screenPosition) {
    if (DraggableObjectBase* held = _currentDraggableObject.Get())
        held->DragUpdateCustom(CameraRayThrough(Vector2(screenPosition)));
}

void DraggableObjectController::OnReleased(Vector3 screenPosition) {
    DraggableObjectBase* held = _currentDraggableObject.Get();
    if (!held) return;
    // Released before DragStop, so an interactability change raised while stopping can't also
    // trigger DragStopInterrupt from here.
    Forget();
    held->DragStop(CameraRayThrough(Vector2(screenPosition)));
}

void DraggableObjectController::OnCanBeInteractedChanged(bool canBeInteracted) {
    // Only the loss of interactability ends a drag; a change to true needs no action.
    if (canBeInteracted) return;
    DraggableObjectBase* held = _currentDraggableObject.Get();
    if (!held) return;
    Forget();
    held->DragStopInterrupt();
}
