// SPDX-License-Identifier: MIT
// The window manager's frame asked over X11. Qt reads the frame only once
// the window is mapped and framed; the extended window manager hints let a
// client ask for it beforehand.
#include "x11/window_manager_frame.h"

#include <QGuiApplication>
#include <QWindow>

#if DOTACALC_HAS_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// How long and how often to look for the window manager's answer.
constexpr std::chrono::milliseconds kAnswerWait(200);
constexpr int kAnswerPollMicroseconds = 1000;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply) {
  return ReplyPointer<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const auto reply = Owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of `window`'s property `property`, of type `type`.
ReplyPointer<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property, xcb_atom_t type,
                                                uint32_t items) {
  return Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, items), nullptr));
}

// Whether the window manager lists `wanted` among the hints it supports.
bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
  const auto supported =
      Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
  if (!supported || supported->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
  const int count = xcb_get_property_value_length(supported.get()) / 4;
  for (int i = 0; i < count; ++i) {
    if (atoms[i] == wanted) return true;
  }
  return false;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const auto geometry =
      Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The frame extents the window manager has set on `window`: left, right,
// top, bottom; none until it has.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t extents) {
  const auto reply = Property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
    return std::nullopt;
  }
  const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

}  // namespace

std::optional<QMargins> AskFrameBeforeMapping(const QWindow& window) {
  return AskFrameBeforeMapping(window, kAnswerWait);
}

std::optional<QMargins> AskFrameBeforeMapping(const QWindow& window,
                                              std::chrono::milliseconds wait) {
  // Other platforms may offer the same interface without an xcb connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr ||
      x11->connection() == nullptr || window.handle() == nullptr) {
    return std::nullopt;
  }
  xcb_connection_t* connection = x11->connection();
  const auto client = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = RootOf(connection, client);
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (root == XCB_WINDOW_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
      !WindowManagerSupports(connection, root, request)) {
    return std::nullopt;
  }
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = client;
  message.type = request;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  // Qt's own thread reads the connection's events, so the answer is looked
  // for in the property itself.
  const auto waitMicroseconds = std::chrono::microseconds(wait).count();
  for (int64_t waited = 0; waited < waitMicroseconds; waited += kAnswerPollMicroseconds) {
    if (const auto frame = FrameExtents(connection, client, extents)) return frame;
    usleep(kAnswerPollMicroseconds);
  }
  return std::nullopt;
}

#else

std::optional<QMargins> AskFrameBeforeMapping(const QWindow&) { return std::nullopt; }

std::optional<QMargins> AskFrameBeforeMapping(const QWindow&, std::chrono::milliseconds) {
  return std::nullopt;
}

#endif
