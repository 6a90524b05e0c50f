// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Recording controls: what the engine did to the window, kept for the tests to read.

#include "recording_controls.h"

void RecordingControls::listSetVisible(ListId id, bool visible) {
    if (id == ListId::Hint)
        hintVisible = visible;
}
void RecordingControls::setCaption(CaptionId id, std::string_view text) {
    captions[static_cast<size_t>(id)] = text;
}
void RecordingControls::setText2(int index, std::string_view text) {
    text2.at(static_cast<size_t>(index)) = text;
}
void RecordingControls::setText2ReadOnly(int index, bool readOnly) {
    text2ReadOnly.at(static_cast<size_t>(index)) = readOnly;
}
void RecordingControls::setOption1Unselected(int index) {
    ++unselectCalls.at(static_cast<size_t>(index));
}
void RecordingControls::setFrame1Enabled(bool enabled) {
    frameEnabled = enabled;
}
void RecordingControls::setTimer1Enabled(bool enabled) {
    timerEnabled = enabled;
}
