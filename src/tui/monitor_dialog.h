/*
 * The monitor dialog the field editor opens on Alt-=.
 */
#pragma once

#include "tui/screen_draw.h"

// The monitor dialog of Alt-=: sets VideoBase to colour or monochrome, asking
// until the user confirms the rest of the window was restored. `buffer`
// holds rows 11 to 14 meanwhile.
void MonitorDialog(BlockCells& buffer);
