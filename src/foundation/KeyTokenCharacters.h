#pragma once
#include <cstddef>
#include <string_view>

// The characters that a bracketed key token may hold: the word characters of any script (letters,
// combining marks, decimal digits, connector punctuation such as "_") and white space. Text is
// UTF-8; the classes come from a fixed table, never from the process locale.
class KeyTokenCharacters {
public:
    // The end of the run of token characters that starts at `from` (`from` itself when there is
    // none). A broken, overlong or surrogate UTF-8 sequence ends the run.
    static std::size_t RunEnd(std::string_view text, std::size_t from);
};
