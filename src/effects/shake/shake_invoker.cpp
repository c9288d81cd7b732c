/*
 * Forwards Execute to the manager registered under ManagerID, passing the preset's data when one
 * is assigned.
 */
#include "effects/shake/shake_invoker.h"

#include "effects/shake/shake_manager.h"

DESCRIBE(ShakeInvoker, engine::Component) {
    FIELDS(ManagerID, ShakePresetDataSO);
    OPERATIONS(Execute);
}

void ShakeInvoker::Execute() {
    if (ShakePresetDataSO) {
        ShakeManager::Shake(ManagerID, ShakePresetDataSO->ShakeData);
    } else {
        ShakeManager::Shake(ManagerID);
    }
}
