/*
 * The emulated PC as a whole: its state put back as at power-on, for a new
 * session. What a host attached (its HostLink, the mouse driver's presence,
 * drive C:) and the taps it set stay.
 */
#pragma once

// The video BIOS (mode 3, page 0, the BIOS data area, the window records),
// the console, the keyboard queue and break flag, the mouse's pending
// events, the graphics screen left, and no DOS result pending.
void PcReset();
