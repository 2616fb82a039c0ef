// SPDX-License-Identifier: MIT
// The font configuration loaded beside Qt's start.
#include "x11/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

// FcInit loads the configuration and the font caches once per process and
// does nothing on later calls, such as Qt's own.
FontConfigWarmUp::FontConfigWarmUp() : loader_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { Wait(); }

void FontConfigWarmUp::Wait() {
  if (loader_.joinable()) loader_.join();
}
