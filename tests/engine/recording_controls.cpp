// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording_controls.h"

#include "question_bank.h"

RecordingControls::RecordingControls() : lists(initialLists()) {}

void RecordingControls::listClear(ListId id) {
    list(id).clear();
}
void RecordingControls::listAppend(ListId id, std::string_view text) {
    list(id).append(std::string(text));
}
void RecordingControls::listRemove(ListId id, int i) {
    list(id).remove(i);
}
std::string RecordingControls::listEntry(ListId id, int i) const {
    return lists[static_cast<size_t>(id)].entry(i);
}
int RecordingControls::listCount(ListId id) const {
    return lists[static_cast<size_t>(id)].count();
}
void RecordingControls::listSelect(ListId id, int i) {
    list(id).select(i);
}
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
float RecordingControls::nextRandom() {
    return random();
}
void RecordingControls::seedRandomFromClock() {
    ++seedCalls;
}
