/*
 * The frequency response on the graphics screen: two panels over one
 * frequency axis (log w with decade lines and minor ticks, or theta / pi in
 * tenths), the magnitude in dB above and the phase in degrees below, each
 * with a dotted grid of round values and its labels; the curves broken at
 * the samples without a value; the zeros (o) and poles (x) marked between
 * the panels; each half-power point dotted on the magnitude curve with a
 * line down to the axis and its frequency written at the top right.
 */
#pragma once

#include "plot/frequency_picture.h"
#include "tui/output_settings.h"

// Draws on the open graphics screen.
void DrawFrequencyScreen(const FrequencyPicture& picture);

// Opens graphics, draws, prints the screen as a picture while
// output.PrintingOn is set, waits for a key and closes graphics; a picture
// that could not be printed is reported then.
void DrawFrequencyGraph(OutputSettings& output, const FrequencyPicture& picture);
