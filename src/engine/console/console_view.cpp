/*
 * Runs the console window through Dear ImGui, which rebuilds its whole content every frame. Update
 * feeds it input, lays out the options and log pages and finishes the triangles; Draw later turns
 * those into painter calls. Layout happens in units of a fixed width, and the scale that FeedInput
 * computes converts pointer positions into them and triangles back to pixels.
 */
#include "engine/console/console_view.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <span>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/overlay_painter.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"

namespace {

// The window is laid out this wide, whatever the screen.
constexpr float kWidth = 400;
constexpr float kFontSize = 13;
// Glyphs are rasterised at 26 and shown at half that size, so they stay sharper when the layout is
// scaled up to the screen.
constexpr float kFontOversize = 2;
constexpr char kBackspace = '\b', kEnter = '\r';

Bitmap FontBitmap() {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Bitmap bitmap(width, height);
    // Four bytes a pixel. The cast comes first, so that the whole product is worked out in size_t.
    std::memcpy(bitmap.pixels.data(), pixels, static_cast<size_t>(width) * height * 4);
    return bitmap;
}

void Show(const char* name, const ConsoleEntry::Action& action) {
    if (ImGui::Button(name, {-1, 0})) action();
}

template <class T>
void Show(const char* name, const ConsoleEntry::Option<T>& option) {
    // A typed number is applied on Enter, so the 1 of a half-typed 15 never reaches the setter.
    // The step buttons apply at once.
    constexpr auto kOnEnter = ImGuiInputTextFlags_EnterReturnsTrue;
    T value = option.get();
    bool hasChanged = false;
    if constexpr (std::is_same_v<T, bool>) hasChanged = ImGui::Checkbox(name, &value);
    else if constexpr (std::is_same_v<T, int>) hasChanged = ImGui::InputInt(name, &value, 1, 1, kOnEnter);
    else hasChanged = ImGui::InputFloat(name, &value, 0.25f, 0.25f, "%.2f", kOnEnter);
    if (hasChanged) option.set(value);
}

void ShowOptions(const std::vector<ConsoleEntry>& entries) {
    // The map sorts categories by name, with the unnamed one first. Within a category, entries
    // keep the order in which they were registered.
    std::map<std::string, std::vector<const ConsoleEntry*>> byCategory;
    for (const ConsoleEntry& entry : entries) byCategory[entry.category].push_back(&entry);
    ImGui::BeginChild("options");
    ImGui::PushItemWidth(kWidth * 0.36f);
    for (const auto& [category, members] : byCategory) {
        if (!ImGui::CollapsingHeader(category.empty() ? "General" : category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            continue;
        // Each entry is guarded by itself, so that one that throws does not keep the rest from
        // showing or skip the closing calls below.
        for (const ConsoleEntry* entry : members)
            Guarded(
                [&] { std::visit([&](const auto& control) { Show(entry->name.c_str(), control); }, entry->control); });
    }
    ImGui::PopItemWidth();
    ImGui::EndChild();
}

}  // namespace

ConsoleView::ConsoleView()
    : context(ImGui::CreateContext()),
      font(std::make_unique<Texture>(FontBitmap)),
      painter(std::make_unique<OverlayPainter>()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.KeyMap[ImGuiKey_Backspace] = kBackspace;
    io.KeyMap[ImGuiKey_Enter] = kEnter;
    ImFontConfig config;
    config.SizePixels = kFontSize * kFontOversize;
    io.Fonts->AddFontDefault(&config);
    io.Fonts->Build();
    io.FontGlobalScale = 1 / kFontOversize;

    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = {8, 7};
    style.FrameRounding = 4;
    style.ScrollbarSize = 20;
}

ConsoleView::~ConsoleView() { ImGui::DestroyContext(context); }

void ConsoleView::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen(Screen::Size());
    // A screen of 1080 by 1920 gives a scale of 2.7 and a layout 400 wide and about 711 high.
    scale = screen.x / kWidth;
    io.DisplaySize = {kWidth, screen.y / scale};
    // ImGui requires a time step above 0, even on a frame where no time has passed.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MouseWheel = Input::Wheel();

    // Events queue up here because at most one press or release is passed on per frame. A tap at a
    // new place takes three: the first moves the pointer, the second presses and the third
    // releases.
    pendingEvents.insert(pendingEvents.end(), Input::PointerEvents().begin(), Input::PointerEvents().end());
    while (!pendingEvents.empty()) {
        // Pointer events count y from the bottom and ImGui from the top. At scale 2.7 on a 1920
        // high screen, y = 1600 becomes 118.
        const PointerEvent event = pendingEvents.front();
        // Whole units, as the console rounds the pointer down itself: a press at a fraction would
        // otherwise count as a move on every frame and never land.
        const ImVec2 position{std::floor(event.position.x / scale), std::floor((screen.y - event.position.y) / scale)};
        const bool hasMoved = position.x != io.MousePos.x || position.y != io.MousePos.y;
        io.MousePos = position;
        // Tabs take a press only where the pointer already was a frame ago.
        if (event.kind == PointerEvent::Kind::Down && hasMoved) break;
        // A press that moved the pointer has left the loop by now and stays at the front. The next
        // frame finds the pointer in place and lets it through.
        pendingEvents.pop_front();
        if (event.kind == PointerEvent::Kind::Move) continue;
        io.MouseDown[0] = event.kind == PointerEvent::Kind::Down;
        break;
    }

    // Both keys are written every frame, so one that is no longer pressed counts as released.
    for (const char key : {kBackspace, kEnter}) io.KeysDown[static_cast<unsigned char>(key)] = Input::KeyPressed(key);
    for (const char key : std::string_view("0123456789.-"))
        if (Input::KeyPressed(key)) io.AddInputCharacter(key);
}

bool ConsoleView::Update(std::vector<ConsoleEntry> entries) {
    // Input has to be in place before NewFrame, which reads it.
    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    bool staysOpen = true;
    ImGui::Begin("Console", &staysOpen,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    // The tab calls are closed only if they returned true, whereas End and EndChild are owed
    // whatever Begin and BeginChild returned.
    if (ImGui::BeginTabBar("pages")) {
        if (ImGui::BeginTabItem("Options")) {
            ShowOptions(entries);
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Log")) {
            ShowLog();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
    ImGui::Render();
    return staysOpen;
}

void ConsoleView::ShowLog() {
    constexpr size_t kLinesShown = 200;
    // Names, colours and shownLevels are all indexed by the entry's level as a number, so their
    // order must follow that of the levels.
    static constexpr std::array kNames{"Info", "Warnings", "Errors"};
    static constexpr std::array kColors{IM_COL32(220, 225, 240, 255), IM_COL32(255, 220, 74, 255),
                                        IM_COL32(255, 122, 112, 255)};
    for (size_t level = 0; level < kNames.size(); ++level) {
        if (level > 0) ImGui::SameLine();
        ImGui::Checkbox(kNames[level], &shownLevels[level]);
    }
    ImGui::BeginChild("lines");
    size_t shown = 0;
    // Newest first. Entries of a hidden level do not count towards the limit, so older ones of the
    // shown levels move up.
    for (auto entry = Log::Recent().rbegin(); entry != Log::Recent().rend() && shown < kLinesShown; ++entry) {
        const auto level = static_cast<size_t>(entry->level);
        if (!shownLevels[level]) continue;
        ImGui::PushStyleColor(ImGuiCol_Text, kColors[level]);
        // The text goes through "%s" so that a percent sign in a log line is not taken for a
        // format.
        ImGui::TextWrapped("%s", entry->text.c_str());
        ImGui::PopStyleColor();
        ImGui::Separator();
        ++shown;
    }
    ImGui::EndChild();
}

void ConsoleView::Draw() {
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data until the first Update has rendered, for instance when the console was
    // opened after this frame's Update.
    if (!data) return;
    std::vector<OverlayPainter::Vertex> triangles;
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            triangles.clear();
            // The painter takes plain triangles, so shared vertices are written out once per
            // index. Each command has its own clip rectangle, given as two corners, and therefore
            // its own call.
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = list->VtxBuffer[index];
                triangles.push_back({Vec2(vertex.pos.x, vertex.pos.y) * scale, {vertex.uv.x, vertex.uv.y}, vertex.col});
            }
            const ImVec4& clip = command.ClipRect;
            painter->Draw(triangles, *font, {Vec2(clip.x, clip.y) * scale, Vec2(clip.z, clip.w) * scale});
        }
    }
}
