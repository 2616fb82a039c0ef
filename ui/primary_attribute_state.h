// SPDX-License-Identifier: MIT
// The hero's primary attribute as the whole program knows it: chosen with the
// window's radio buttons, read by each calculation. It lives outside the
// window, because it belongs to the program, not to any one window.
#pragma once

#include "core/hero_inputs.h"

// The attribute the next calculation uses. Intelligence until a radio
// handler says otherwise: right after start-up CurrentPrimaryAttribute() is
// PrimaryAttribute::Intelligence.
dotacalc::PrimaryAttribute CurrentPrimaryAttribute();

// Replaces the attribute; only the radio handlers call this in the program.
// After SetCurrentPrimaryAttribute(PrimaryAttribute::Strength),
// CurrentPrimaryAttribute() is PrimaryAttribute::Strength.
void SetCurrentPrimaryAttribute(dotacalc::PrimaryAttribute attribute);
