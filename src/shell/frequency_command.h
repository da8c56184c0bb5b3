/*
 * Frequency Response: asks for C or the ratio A / B, the path (the
 * s-plane's j w or the z-plane's unit circle) and, on the s-plane, the range
 * w1..w2 or Enter for the automatic one, then plots the response.
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

Refusal FrequencyResponseCommand(Workspace& workspace);
