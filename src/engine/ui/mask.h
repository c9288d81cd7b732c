// Clips the elements below an object to its rectangle. Mask also lets its own graphic be hidden;
// RectMask2D has no graphic of its own.
#pragma once

#include "engine/object/component.h"

namespace engine {

class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

private:
    bool _showMaskGraphic = true;
};

class RectMask2D : public Component {
public:
    static void Describe(Type<RectMask2D>& type);
};

}  // namespace engine
