// SPDX-License-Identifier: MIT
// The Windows window's dialog "英雄与物品", on the system's own controls:
// the hero searched by any of its names and picked from a list grouped by
// primary attribute, up to six item slots searched as the player types,
// the items' cost, the chosen hero's skills at the window's level with
// their level steppers, switches and stack counts, and what the report
// cannot show about the picks. Its fixed controls come from the table of
// hero_items_layout.h; everything it shows and reads is asked of the
// library through ui/hero_items_picks.h, as the Linux dialog does.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/hero_inputs.h"
#include "ui/hero_items_picks.h"

namespace dotacalc::win32 {

// Runs the dialog modally over `owner` (disabled meanwhile), with `initial`
// the picks last accepted, `windowPrimary` the window's primary attribute
// (Power Treads without an attribute takes it while no hero is picked) and
// `level` the window's level, at which the skills are learned, its
// controls scaled to `dpi`. Gives the
// picks when "确定" closes it, nullopt for "取消", Escape or the close box.
// "确定" is enabled while every slot's text reads (ReadItemSlot) and the
// skills keep every rule. Example: "pudge" typed in the search and
// "bracer" in the first slot give {Pudge, {Bracer, none, ...}, no skills}.
std::optional<HeroItemsPicks> RunHeroItemsDialog(HWND owner, int dpi, const HeroItemsPicks& initial,
                                                 dotacalc::PrimaryAttribute windowPrimary,
                                                 int32_t level);

}  // namespace dotacalc::win32
