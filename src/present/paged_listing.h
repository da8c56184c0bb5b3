/*
 * A listing shown a page at a time over the whole screen: the title on row
 * 2, kListingPageRows lines from row 4, a footer with the page number on row
 * 24. PgDn and PgUp turn the pages; Esc (or a click) leaves, and the screen
 * is as it was before. While printing is on, the title and every line go to
 * the printer once, when the listing opens.
 */
#pragma once

#include <string>
#include <vector>

#include "tui/output_settings.h"

inline constexpr int kListingPageRows = 20;

void ShowPagedListing(OutputSettings& output,
                      const std::string& title,
                      const std::vector<std::string>& lines);
