// SPDX-License-Identifier: MIT
// Escaping and cutting of texts in messages. Characters are read as UTF-8;
// a byte that does not begin a well-formed character is escaped alone.
#include "cli/message_text.h"

#include <cstdio>

#include "core/utf8.h"

namespace dotacalc::cli {
namespace {

std::string Hex(const char* format, unsigned value) {
  char text[12];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The escape of a C0 control or DEL, "\e" or "\x07".
std::string ControlEscape(unsigned char byte) {
  switch (byte) {
    case 0x07:
      return "\\a";
    case 0x08:
      return "\\b";
    case 0x09:
      return "\\t";
    case 0x0A:
      return "\\n";
    case 0x0B:
      return "\\v";
    case 0x0C:
      return "\\f";
    case 0x0D:
      return "\\r";
    case 0x1B:
      return "\\e";
    default:
      return Hex("\\x%02x", byte);
  }
}

// Appends the first character of `text`, escaped when it must be, and
// returns its length in bytes.
size_t AppendCharacter(std::string_view text, bool escapeQuotes, std::string& out) {
  const auto byte = static_cast<unsigned char>(text[0]);
  const Utf8Character character = DecodeUtf8Character(text);
  if (character.length == 0) {
    out += Hex("\\x%02x", byte);
    return 1;
  }
  if (character.length == 1) {
    if (IsControlOrInvisible(byte)) {
      out += ControlEscape(byte);
    } else {
      if (escapeQuotes && (byte == '"' || byte == '\\')) out += '\\';
      out += static_cast<char>(byte);
    }
    return 1;
  }
  if (IsControlOrInvisible(character.codePoint)) {
    out += Hex("\\u%04x", static_cast<unsigned>(character.codePoint));
  } else {
    out.append(text.substr(0, character.length));
  }
  return character.length;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  while (!text.empty()) {
    const size_t length = DecodeUtf8Character(text).length;
    text.remove_prefix(length == 0 ? 1 : length);
    ++count;
  }
  return count;
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  std::string_view rest = text;
  size_t shown = 0;
  while (!rest.empty() && shown < kQuotedCharacters) {
    rest.remove_prefix(AppendCharacter(rest, true, out));
    ++shown;
  }
  if (rest.empty()) return out + "\"";
  return out + "...\" (" + std::to_string(CharacterCount(text)) + " characters)";
}

std::string EscapedMessage(std::string_view message) {
  std::string out;
  while (!message.empty()) message.remove_prefix(AppendCharacter(message, false, out));
  return out;
}

}  // namespace dotacalc::cli
