// Looking for a display before starting Qt.
#include "display_check.h"

#include <cstdlib>
#include <string_view>

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Qt's own options that name a platform or an X display.
bool NamesPlatformOrDisplay(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform" || argument == "-display" ||
        argument == "--display") {
      return true;
    }
  }
  return false;
}

}  // namespace

bool HasDisplay(int argc, const char* const* argv) {
  return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") ||
         NamesPlatformOrDisplay(argc, argv);
}
