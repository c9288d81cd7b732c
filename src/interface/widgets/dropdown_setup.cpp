/*
 * Replaces a dropdown's options with the authored entries, at start if so set, or whenever Setup
 * is called.
 */
#include "interface/widgets/dropdown_setup.h"

DESCRIBE_RECORD(DropdownData) { FIELDS(Text, Sprite); }

DESCRIBE(DropdownSetup, engine::Component) {
    FIELDS(Dropdown, DropdownDataList, SetupInStart);
    OPERATIONS(Setup);
}

void DropdownSetup::Started() {
    if (SetupInStart) Setup();
}

void DropdownSetup::Setup() {
    // Without this, a second Setup would list the entries twice.
    Dropdown->ClearOptions();
    std::vector<engine::Dropdown::OptionData> options;
    for (const DropdownData& data : DropdownDataList) options.push_back({data.Text, data.Sprite});
    Dropdown->AddOptions(options);
}
