// Fills a dropdown with authored options.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

struct DropdownData {
    static void Describe(engine::Type<DropdownData>& type);
    std::string Text;
    engine::Ref<engine::Sprite> Sprite;
};

class DropdownSetup : public engine::Component {
public:
    static void Describe(engine::Type<DropdownSetup>& type);
    // Clears the options, then adds one per entry in order.
    void Setup();

    engine::Ref<engine::Dropdown> Dropdown;
    std::vector<DropdownData> DropdownDataList;
    bool SetupInStart = true;

private:
    void Started() override;
};
