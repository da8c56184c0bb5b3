/*
 * The graph command (Alt-G).
 */
#pragma once

void GraphCommand();
