#pragma once

#include <string_view>

struct sqlite3;

namespace tarvelo {

// The engine compares text without regard to case ("联想thinkpad" = "联想ThinkPad"); text
// columns are declared with this collation.
inline constexpr char kJetTextCollation[] = "JETTEXT";

// Installs on `database` the collation above and a LIKE with the engine's wildcards as the
// provider speaks them: % any run of characters, _ one character, [abc], [a-z] and [!abc] one
// character of (or not of) a set, everything else literal (so * and ? match themselves, and
// [%], [_] and [[] match a literal %, _ and [). LIKE ignores case too.
bool InstallJetTextRules(sqlite3* database);

// Case-insensitive comparison of two UTF-8 texts as the collation does it: <0, 0 or >0.
int CompareJetText(std::string_view a, std::string_view b);

// Whether `text` matches the LIKE `pattern` (both UTF-8).
bool MatchesJetLike(std::string_view pattern, std::string_view text);

}  // namespace tarvelo
