/*
 * Turns the stored note list into overlay lines, one for each note, placed by its seconds and note
 * number. The two overlay callbacks share DrawNotes and divide the work by GizmosDrawAlways, while
 * GizmosDraw switches both off.
 */
#include "interface/developer/midi_example_usage.h"

#include <algorithm>

#include "engine/object/overlay.h"

DESCRIBE_RECORD(MidiExampleUsage::NoteInfo) { FIELDS(NoteNumber, Time, Length, TimeMetric, LengthMetric); }

DESCRIBE(MidiExampleUsage, engine::Component) {
    FIELDS(PathInAssets, DurationMidi, DurationMetric, NoteInfoListCount, NoteCount, RestCount, NoteInfoList,
           GizmosDrawAlways, GizmosDraw, GizmoDistancePerSecond, GizmoHeightPerNote, GizmoColorRest,
           GizmoColorNote, GizmoLengthScale, GizmoLengthOffset, GizmoMaxDrawIndex);
    OPERATIONS(ReadFileFromPath);
}

void MidiExampleUsage::DrawOverlay(engine::Overlay& overlay) {
    if (GizmosDrawAlways) DrawNotes(overlay);
}

void MidiExampleUsage::DrawOverlaySelected(engine::Overlay& overlay) {
    // Drawn already by the always-on pass.
    if (!GizmosDrawAlways) DrawNotes(overlay);
}

void MidiExampleUsage::DrawNotes(engine::Overlay& overlay) const {
    if (!GizmosDraw || NoteInfoList.empty()) return;
    // The limit works as a count: 5 draws notes 0 to 4. A negative limit is raised to 0, since the
    // cast would otherwise make it huge and let the whole list through.
    const size_t count = std::min(NoteInfoList.size(), static_cast<size_t>(std::max(0, GizmoMaxDrawIndex)));
    for (size_t i = 0; i < count; ++i) {
        const NoteInfo& note = NoteInfoList[i];
        const float start = GizmoDistancePerSecond * static_cast<float>(note.TimeMetric);
        const float height = GizmoHeightPerNote * static_cast<float>(note.NoteNumber);
        // Length has its own scale, apart from GizmoDistancePerSecond. With the defaults, a note
        // at 2 s lasting 0.5 s runs from x = 20 to 20.5.
        const float end =
            GizmoLengthOffset + start + GizmoLengthScale * static_cast<float>(note.LengthMetric);
        overlay.DrawLine({start, height, 0.0f}, {end, height, 0.0f},
                         note.NoteNumber < 0 ? GizmoColorRest : GizmoColorNote);
    }
}
