// Plots the notes of a read MIDI file as lines in the debug overlay: time to the right, pitch upwards.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/reflect/double_serializer.h"

class MidiExampleUsage : public engine::Component {
public:
    static void Describe(engine::Type<MidiExampleUsage>& type);

    struct NoteInfo {
        static void Describe(engine::Type<NoteInfo>& type);

        int NoteNumber = 0;  // negative for a rest
        int64_t Time = 0;
        int64_t Length = 0;
        double TimeMetric = 0.0;  // seconds
        double LengthMetric = 0.0;
    };

    // Reading files is left to the authoring tools; in the game it does nothing.
    void ReadFileFromPath() {}

    std::string PathInAssets = "MidiReading/MidiFiles/bla.mid";
    int64_t DurationMidi = 0;
    double DurationMetric = 0.0;
    int NoteInfoListCount = 0;
    int NoteCount = 0;
    int RestCount = 0;
    std::vector<NoteInfo> NoteInfoList;
    bool GizmosDrawAlways = true;
    bool GizmosDraw = true;
    float GizmoDistancePerSecond = 10.0f;
    float GizmoHeightPerNote = 1.0f;
    engine::Color GizmoColorRest{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color GizmoColorNote{0.0f, 1.0f, 0.0f, 1.0f};
    float GizmoLengthScale = 1.0f;
    float GizmoLengthOffset = 0.0f;
    int GizmoMaxDrawIndex = INT_MAX;

private:
    void DrawOverlay(engine::Overlay& overlay) override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void DrawNotes(engine::Overlay& overlay) const;
};
