// SPDX-License-Identifier: MIT
// KeyValues tokens and blocks, for the tests' own reading of the game files.
#include "key_values.h"

#include <stdexcept>

namespace dotacalc::heroes::testing {
namespace {

struct Token {
  enum Kind { kString, kOpen, kClose, kEnd } kind;
  std::string text;
};

class Tokenizer {
 public:
  explicit Tokenizer(const std::string& text) : text_(text) {}

  // The next token, kEnd after the last.
  Token Next() {
    SkipSpaceAndComments();
    if (at_ >= text_.size()) return {Token::kEnd, {}};
    const char c = text_[at_];
    if (c == '{' || c == '}') {
      ++at_;
      return {c == '{' ? Token::kOpen : Token::kClose, {}};
    }
    if (c == '"') {
      const size_t end = text_.find('"', at_ + 1);
      if (end == std::string::npos) throw std::runtime_error("a quoted string does not end");
      Token token{Token::kString, text_.substr(at_ + 1, end - at_ - 1)};
      at_ = end + 1;
      return token;
    }
    const size_t start = at_;
    while (at_ < text_.size() && !IsSpace(text_[at_]) && text_[at_] != '{' && text_[at_] != '}' &&
           text_[at_] != '"') {
      ++at_;
    }
    return {Token::kString, text_.substr(start, at_ - start)};
  }

 private:
  // True for what separates tokens: ' ', '\t', '\r', '\n'.
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  // Moves past white space and "//" comments to the next token's start.
  void SkipSpaceAndComments() {
    while (at_ < text_.size()) {
      if (IsSpace(text_[at_])) {
        ++at_;
      } else if (text_.compare(at_, 2, "//") == 0) {
        const size_t end = text_.find('\n', at_);
        at_ = end == std::string::npos ? text_.size() : end;
      } else {
        return;
      }
    }
  }

  const std::string& text_;
  size_t at_ = 0;
};

// Reads pairs into `block` up to its "}" (or the end, for the root):
// "\"a\" \"1\" }" gives values {a: 1}.
void ReadBlock(Tokenizer& tokens, KeyValuesBlock& block, bool isRoot) {
  for (Token key = tokens.Next();; key = tokens.Next()) {
    if (key.kind == Token::kEnd) {
      if (isRoot) return;
      throw std::runtime_error("a block does not end");
    }
    if (key.kind == Token::kClose && !isRoot) return;
    if (key.kind != Token::kString) throw std::runtime_error("a key was expected");
    Token value = tokens.Next();
    if (value.kind == Token::kOpen) {
      auto child = std::make_unique<KeyValuesBlock>();
      ReadBlock(tokens, *child, false);
      block.blocks.emplace_back(key.text, std::move(child));
    } else if (value.kind == Token::kString) {
      block.values[key.text] = value.text;
    } else {
      throw std::runtime_error("the key " + key.text + " has no value");
    }
  }
}

}  // namespace

KeyValuesBlock ReadKeyValues(const std::string& text) {
  Tokenizer tokens(text);
  KeyValuesBlock root;
  ReadBlock(tokens, root, true);
  return root;
}

}  // namespace dotacalc::heroes::testing
