// What a drawing backend keeps beside a CPU asset (buffers, textures); the asset owns it and frees it with
// itself.
#pragma once

namespace engine {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

}  // namespace engine
