/*
 * Runs the debug interface of one world on ImGui and turns what it drew into batches for the
 * frame's overlay. LateFrame makes the context once a component really asks to draw, feeds it the
 * pointer and clock, runs the components' gui code and lets Convert fill the pool. AppendTo and
 * TriangleCount only read that pool, so they show what the latest LateFrame left there. Each
 * service has its own context and font texture, while the font atlas is shared by all.
 */
#include "engine/gui/gui_service.h"

#include <algorithm>

#include <imgui.h>

#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/world_base.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

REGISTER_WORLD_SERVICE(GuiService);

namespace {

constexpr float kBakedFontSize = 48.0f;  // pixels; labels and buttons scale it down

// One atlas for every world's interface: the font is read and baked once.
ImFontAtlas& SharedAtlas() {
    // Built on the first call and kept until the program ends. A context that is handed an atlas
    // does not own it, so destroying one world's context leaves the atlas for the others.
    static const std::unique_ptr<ImFontAtlas> atlas = [] {
        auto made = std::make_unique<ImFontAtlas>();
        ImFont* font = nullptr;
        try {
            const std::string file = UiFonts().Find(FontLibrary::kGameFont).File().string();
            font = made->AddFontFromFileTTF(file.c_str(), kBakedFontSize);
        } catch (const std::exception& failure) {
            Log::Warning(fmt::format("debug interface: {}; using the built-in font", failure.what()));
        }
        // Reached with no font both when the lookup threw and when the loader returned null.
        if (!font) {
            ImFontConfig config;
            config.SizePixels = kBakedFontSize;
            made->AddFontDefault(&config);
        }
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Called for its side effect: it bakes the atlas, which must be done before a frame
        // begins. The pixels are fetched again in Convert.
        made->GetTexDataAsRGBA32(&pixels, &width, &height);
        // Any non-null handle: the overlay draws every batch with the one font atlas.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        made->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
        return made;
    }();
    return *atlas;
}

// Changes the style of the current context, so LateFrame makes the new context current first.
// Without padding or border the window can use the whole screen.
void Style() {
    ImGuiStyle& style = ImGui::GetStyle();
    ImGui::StyleColorsDark(&style);
    style.WindowPadding = ImVec2(0.0f, 0.0f);
    style.WindowBorderSize = 0.0f;
    style.FrameRounding = 6.0f;
    style.FrameBorderSize = 1.0f;
    style.Colors[ImGuiCol_Button] = ImVec4(0.12f, 0.16f, 0.24f, 0.85f);
    style.Colors[ImGuiCol_ButtonHovered] = ImVec4(0.22f, 0.36f, 0.58f, 0.9f);
    style.Colors[ImGuiCol_ButtonActive] = ImVec4(0.32f, 0.52f, 0.86f, 1.0f);
    style.Colors[ImGuiCol_Border] = ImVec4(0.6f, 0.7f, 0.9f, 0.6f);
}

// Uses ImGui's own shifts, so the channels come out right whichever order it packs them in. Bytes
// 0..255 become 0..1: 51 gives 0.2.
Color Unpacked(ImU32 packed) {
    return {static_cast<float>((packed >> IM_COL32_R_SHIFT) & 0xff) / 255.0f,
            static_cast<float>((packed >> IM_COL32_G_SHIFT) & 0xff) / 255.0f,
            static_cast<float>((packed >> IM_COL32_B_SHIFT) & 0xff) / 255.0f,
            static_cast<float>((packed >> IM_COL32_A_SHIFT) & 0xff) / 255.0f};
}

}  // namespace

GuiService::~GuiService() {
    if (!_context) return;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::DestroyContext(_context);
    // Puts back the context that was current, which may belong to another world, unless it is the
    // one just destroyed.
    if (previous != _context) ImGui::SetCurrentContext(previous);
}

void GuiService::LateFrame() {
    // Comes before the early returns, so that a frame without an interface does not show the last
    // frame's batches again.
    _pool.Restart();
    if (!_world.GetLifecycle().WantsGui()) return;
    const Input& input = _world.GetInput();
    // The first frame of a new context only lays out the screen's window, which the pointer then finds.
    const bool warmUp = !_context;
    if (!_context) {
        // Every component starts in the list until its type shows it draws nothing. Until one really
        // draws, a pass that draws nothing sorts them out, so that a scene without debug tools never pays
        // for the font or the context.
        Gui probe(input.ScreenWidth(), input.ScreenHeight(), false);
        _world.GetLifecycle().RunGui(probe);
        // Label and Button set this even on a gui that is not live, so one call to either is
        // enough to make the context.
        if (!probe._asked) return;
        _context = ImGui::CreateContext(&SharedAtlas());
        ImGui::SetCurrentContext(_context);
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from writing its settings and log files to the working folder.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        Style();
    }
    // ImGui has one current context, and another world's service may have switched it since the
    // last frame.
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    const float width = static_cast<float>(std::max(1, input.ScreenWidth()));
    const float height = static_cast<float>(std::max(1, input.ScreenHeight()));
    io.DisplaySize = ImVec2(width, height);
    // ImGui needs a positive time step, and the clock's delta may be zero.
    io.DeltaTime = std::max(_world.GetClock().UnscaledDelta(), 1.0e-4f);
    const Vector2 pointer = input.MousePosition();
    // Input counts y from the bottom and ImGui from the top: in a window 600 high, y = 550 becomes
    // 50.
    io.MousePos = ImVec2(pointer.x, height - pointer.y);
    // The interface sees a button's state once a frame, so a tap inside one frame is split over two.
    if (_releaseNext) {
        io.MouseDown[0] = false;
        _releaseNext = false;
    } else {
        const bool down = input.MouseButtonDown(0);
        const bool held = input.MouseButton(0);
        io.MouseDown[0] = held || down;
        // A tap within one frame is down but no longer held. The button shows as pressed now and
        // released in the next frame, which is when Gui::Button returns true.
        _releaseNext = down && !held;
    }
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(io.DisplaySize);
    // One bare window over the whole screen. Gui draws into ImGui's current window, so the
    // components must run between Begin and End.
    ImGui::Begin("##screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    Gui gui(input.ScreenWidth(), input.ScreenHeight(), true);
    // On the first frame the probe has already run the components, so they are not run twice. End
    // and Render still follow, to complete the frame that NewFrame began.
    if (!warmUp) _world.GetLifecycle().RunGui(gui);
    ImGui::End();
    ImGui::Render();
    if (!warmUp) Convert();
}

// Makes one batch for each ImGui draw command that still has triangles after clipping. It needs
// the draw data of the Render call just before it.
void GuiService::Convert() {
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid) return;
    const float height = data->DisplaySize.y;
    std::shared_ptr<Shader> shader;
    try {
        shader = FindShader("sprite");
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("the debug interface cannot be drawn: {}", failure.what()));
        return;
    }
    // Made once for this service, at the first conversion, and kept; the pixels are the shared
    // atlas's, four bytes each.
    if (!_fontTexture) {
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        _fontTexture = std::make_shared<Texture2D>(w, h);
        _fontTexture->SetWrap(TextureWrap::Clamp);
        // Row 0 of the atlas is v = 0, as row 0 of the texture's bytes is.
        _fontTexture->SetBytes(std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(w) * h * 4));
    }
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImDrawList& list = *data->CmdLists[l];
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            // Window pixels from the top left become overlay pixels from the bottom left.
            UiBatch batch;
            // Commands share their list's vertex buffer, so each batch copies just the vertices it
            // uses, numbered in order of first use. Indices 40 41 42 40 42 43 give four vertices
            // and 0 1 2 0 2 3. UINT32_MAX marks a vertex not copied yet.
            std::vector<uint32_t> remap(list.VtxBuffer.Size, UINT32_MAX);
            for (unsigned int e = 0; e < command.ElemCount; ++e) {
                const unsigned int source =
                    command.VtxOffset + list.IdxBuffer[static_cast<int>(command.IdxOffset + e)];
                if (remap[source] == UINT32_MAX) {
                    const ImDrawVert& vertex = list.VtxBuffer[static_cast<int>(source)];
                    remap[source] = static_cast<uint32_t>(batch.vertices.size());
                    batch.vertices.push_back({Vector3(vertex.pos.x, height - vertex.pos.y, 0.0f),
                                              Vector2(vertex.uv.x, vertex.uv.y), Unpacked(vertex.col)});
                }
                batch.indices.push_back(remap[source]);
            }
            const ImVec4& clip = command.ClipRect;
            batch.clipped = true;
            // ImGui gives the left, top, right and bottom edges; the batch wants a lower left
            // corner and a size. At height 600, (10, 20, 110, 70) becomes x 10, y 530, width 100,
            // height 50.
            batch.clip = {clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y};
            ClipBatch(batch);
            // Tested before taking from the pool, so a batch clipped away entirely uses no mesh or
            // material.
            if (batch.indices.empty()) continue;
            Material& material = _pool.Take(batch).second;
            material.SetShader(shader);
            material.SetMainTexture(std::static_pointer_cast<Texture>(_fontTexture));
        }
    }
}

// The frame gets pointers to the pool's meshes and materials, not copies, so it has to be drawn
// before the next LateFrame reuses them.
void GuiService::AppendTo(Frame& frame) const {
    for (size_t i = 0; i < _pool.Used(); ++i)
        frame.overlay.push_back({&_pool.MeshAt(i), &_pool.MaterialAt(i), 0, Matrix4(1.0f), 0, false, false});
}

size_t GuiService::TriangleCount() const {
    size_t triangles = 0;
    // Triangles() lists three indices for each triangle.
    for (size_t i = 0; i < _pool.Used(); ++i) triangles += _pool.MeshAt(i).Triangles().size() / 3;
    return triangles;
}

}  // namespace engine
