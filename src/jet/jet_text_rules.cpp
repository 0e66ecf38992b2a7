#include "jet/jet_text_rules.h"

#include <sqlite3.h>

#include <QChar>

#include <algorithm>
#include <vector>

namespace tarvelo {
namespace {

char32_t FoldedAscii(unsigned char byte) {
  return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

// Reads one code point of UTF-8 and folds its case. A byte that does not start a valid sequence
// stands for itself, so that damaged text still compares consistently.
char32_t NextFolded(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  char32_t code = length == 1   ? lead
                  : length == 2 ? lead & 0x1F
                  : length == 3 ? lead & 0x0F
                                : lead & 0x07;
  if (length == 0 || at + length > text.size()) {
    ++at;
    return lead;
  }
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return lead;
    }
    code = (code << 6) | (next & 0x3F);
  }
  at += length;
  if (code < 0x80) return FoldedAscii(static_cast<unsigned char>(code));
  return QChar::toCaseFolded(code);
}

std::vector<char32_t> Folded(std::string_view text) {
  std::vector<char32_t> codes;
  codes.reserve(text.size());
  for (size_t at = 0; at < text.size();) codes.push_back(NextFolded(text, at));
  return codes;
}

// One [...] set starting at pattern[at] ('['); moves `at` past the ']'. False when the set is
// not closed, in which case the '[' is an ordinary character.
bool MatchSet(const std::vector<char32_t>& pattern, size_t& at, char32_t c, bool& matched) {
  size_t i = at + 1;
  const bool negated = i < pattern.size() && pattern[i] == U'!';
  if (negated) ++i;
  const size_t first = i;
  bool inSet = false;
  for (; i < pattern.size() && (pattern[i] != U']' || i == first); ++i) {
    if (i + 2 < pattern.size() && pattern[i + 1] == U'-' && pattern[i + 2] != U']') {
      inSet = inSet || (c >= pattern[i] && c <= pattern[i + 2]);
      i += 2;
    } else {
      inSet = inSet || c == pattern[i];
    }
  }
  if (i >= pattern.size()) return false;
  at = i + 1;
  matched = inSet != negated;
  return true;
}

// Matches one pattern element (not %) against c and moves `at` past it.
bool MatchOne(const std::vector<char32_t>& pattern, size_t& at, char32_t c) {
  if (pattern[at] == U'[') {
    bool matched = false;
    if (MatchSet(pattern, at, c, matched)) return matched;
  }
  const char32_t element = pattern[at++];
  return element == U'_' || element == c;
}

bool Matches(const std::vector<char32_t>& pattern, const std::vector<char32_t>& text) {
  size_t p = 0;
  size_t t = 0;
  // Where the last % was seen, and the text position it has been tried up to.
  size_t starPattern = std::string_view::npos;
  size_t starText = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == U'%') {
      starPattern = ++p;
      starText = t;
      continue;
    }
    size_t next = p;
    if (p < pattern.size() && MatchOne(pattern, next, text[t])) {
      p = next;
      ++t;
      continue;
    }
    if (starPattern == std::string_view::npos) return false;
    p = starPattern;
    t = ++starText;
  }
  while (p < pattern.size() && pattern[p] == U'%') ++p;
  return p == pattern.size();
}

std::string_view TextOf(sqlite3_value* value) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return {bytes ? bytes : "", static_cast<size_t>(sqlite3_value_bytes(value))};
}

int CollationCallback(void*, int lengthA, const void* a, int lengthB, const void* b) {
  return CompareJetText({static_cast<const char*>(a), static_cast<size_t>(lengthA)},
                        {static_cast<const char*>(b), static_cast<size_t>(lengthB)});
}

// SQL "text LIKE pattern" calls like(pattern, text).
void LikeCallback(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL ||
      sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  sqlite3_result_int(context, MatchesJetLike(TextOf(arguments[0]), TextOf(arguments[1])));
}

}  // namespace

int CompareJetText(std::string_view a, std::string_view b) {
  // Equal bytes need no decoding. Where the texts first differ, step back to the start of that
  // character (the bytes before it are the same in both) and compare folded characters from there.
  size_t same = 0;
  const size_t shorter = std::min(a.size(), b.size());
  while (same < shorter && a[same] == b[same]) ++same;
  const auto continues = [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
  };
  while (same > 0 && same < shorter && (continues(a[same]) || continues(b[same]))) --same;
  size_t atA = same;
  size_t atB = same;
  while (atA < a.size() && atB < b.size()) {
    const auto byteA = static_cast<unsigned char>(a[atA]);
    const auto byteB = static_cast<unsigned char>(b[atB]);
    const bool ascii = byteA < 0x80 && byteB < 0x80;
    const char32_t codeA = ascii ? FoldedAscii(byteA) : NextFolded(a, atA);
    const char32_t codeB = ascii ? FoldedAscii(byteB) : NextFolded(b, atB);
    if (codeA != codeB) return codeA < codeB ? -1 : 1;
    if (ascii) {
      ++atA;
      ++atB;
    }
  }
  if (atA < a.size()) return 1;
  return atB < b.size() ? -1 : 0;
}

bool MatchesJetLike(std::string_view pattern, std::string_view text) {
  return Matches(Folded(pattern), Folded(text));
}

bool InstallJetTextRules(sqlite3* database) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  return sqlite3_create_collation(database, kJetTextCollation, SQLITE_UTF8, nullptr,
                                  CollationCallback) == SQLITE_OK &&
         sqlite3_create_function(database, "like", 2, flags, nullptr, LikeCallback, nullptr,
                                 nullptr) == SQLITE_OK;
}

}  // namespace tarvelo
