#include "engine/gui/gui.h"

#include <algorithm>
#include <string>

#include <imgui.h>

namespace engine {

namespace {

ImU32 Packed(const Color& color) {
    const Color32 bytes = ToColor32(color);
    return IM_COL32(bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace

void Gui::Label(const Rect& rect, float fontSize, const Color& color, std::string_view text) {
    _asked = true;
    if (!_live) return;
    if (text.empty() || fontSize <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    const ImVec4 clip(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), fontSize, ImVec2(rect.x, rect.y), Packed(color),
                                        text.data(), text.data() + text.size(), 0.0f, &clip);
}

bool Gui::Button(const Rect& rect, std::string_view text) {
    _asked = true;
    if (!_live) return false;
    if (rect.width <= 0.0f || rect.height <= 0.0f) return false;
    // The text's size follows the button's height; the font is baked once at a larger size.
    const float baked = ImGui::GetFont()->FontSize;
    ImGui::SetWindowFontScale(std::clamp(rect.height * 0.55f, 6.0f, 64.0f) / baked);
    // Buttons are told apart by where they are as well as by their text.
    ImGui::PushID(static_cast<int>(rect.x));
    ImGui::PushID(static_cast<int>(rect.y));
    ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
    const std::string label(text);
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(rect.width, rect.height));
    ImGui::PopID();
    ImGui::PopID();
    ImGui::SetWindowFontScale(1.0f);
    return pressed;
}

}  // namespace engine
