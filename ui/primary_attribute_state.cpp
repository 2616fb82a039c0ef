// SPDX-License-Identifier: MIT
// The program-wide primary attribute. One thread (the GUI thread) touches it,
// so a plain variable is enough.
#include "primary_attribute_state.h"

namespace {
dotacalc::PrimaryAttribute currentPrimaryAttribute = dotacalc::PrimaryAttribute::Intelligence;
}  // namespace

dotacalc::PrimaryAttribute CurrentPrimaryAttribute() { return currentPrimaryAttribute; }

void SetCurrentPrimaryAttribute(dotacalc::PrimaryAttribute attribute) {
  currentPrimaryAttribute = attribute;
}
