/*
 * Lists the settings a cubemap bake reads, under their member names; nothing is rendered or
 * computed here.
 */
#include "geometry/mesh/bake_static_cubemap.h"

DESCRIBE(BakeStaticCubemap, engine::Component) {
    FIELDS(RenderPosition, Cubemap, CubemapSize, CameraDepth, CameraLayerMask, CameraBackgroundColor,
           CameraNearPlane, CameraFarPlane, CameraUseOcclusion, CameraHDR, CubemapFilterMode, AntiAliasing,
           CreateIndividualImages, ShouldRotateOriginal);
}
