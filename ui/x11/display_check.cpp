// SPDX-License-Identifier: MIT
// Looking for a display before starting Qt, and the guard around its start.
#include "x11/display_check.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

const char kNoDisplayMessage[] =
    "dotacalc: no display to open the window on (DISPLAY and WAYLAND_DISPLAY name none that "
    "can be reached); dotacalc-cli gives the same reports in a terminal\n";

namespace {

// A variable set to the empty string counts as unset, as it does for one never set.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Whether the one platform `entry` ("name" or "name:options") has a display.
bool PlatformHasDisplay(std::string_view entry) {
  // With no ":" the whole entry is the name, so "xcb" and "xcb:options" both give "xcb".
  const std::string_view name = entry.substr(0, entry.find(':'));
  if (name == "xcb") return IsSet("DISPLAY");
  if (name.starts_with("wayland")) return IsSet("WAYLAND_DISPLAY");
  // An empty entry, as ";;" or a trailing ";" leaves, names no platform and finds no display.
  return !name.empty();
}

// The category is kept as its own string, since the context is only lent for the one call.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

QtMessageHandler gPreviousHandler = nullptr;
// Null while no guard lives; the guard's constructor sets it before HoldOrExit can run.
std::vector<HeldMessage>* gHeldMessages = nullptr;

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(kNoDisplayMessage, stderr);
    std::_Exit(1);  // Qt's state is broken: run no destructors
  }
  gHeldMessages->push_back({type, context.category ? context.category : "", text});
}

}  // namespace

bool HasDisplay() {
  const char* platforms = std::getenv("QT_QPA_PLATFORM");
  if (platforms == nullptr || *platforms == '\0') {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
  }
  std::string_view rest = platforms;
  // Entries are tried left to right and the first with a display gives true: with DISPLAY unset,
  // "xcb;offscreen" gives true at its second entry.
  while (true) {
    const std::size_t end = rest.find(';');
    if (PlatformHasDisplay(rest.substr(0, end))) return true;
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
  }
}

DisplayFailureGuard::DisplayFailureGuard() {
  gHeldMessages = new std::vector<HeldMessage>;
  gPreviousHandler = qInstallMessageHandler(HoldOrExit);
}

DisplayFailureGuard::~DisplayFailureGuard() {
  // The old handler comes back first, so the messages replayed below are not held again.
  qInstallMessageHandler(gPreviousHandler);
  for (const HeldMessage& held : *gHeldMessages) {
    // The replayed context carries the category alone: no file, line or function.
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    if (gPreviousHandler != nullptr) {
      gPreviousHandler(held.type, context, held.text);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(held.text));
    }
  }
  delete gHeldMessages;
  gHeldMessages = nullptr;
}
