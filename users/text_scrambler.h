#pragma once
// Reversible transformations of short texts with fixed keys. They keep a text out of plain view;
// they are not ciphers (anybody holding the keys can undo them) and carry no integrity check.
// Texts are length-counted and may hold any byte value, 0 included.

#include <cstdint>
#include <string>
#include <string_view>

extern const std::string_view ScrambleKey;     // 17 characters
extern const std::string_view EncodeKey;       // 11 characters
extern const std::string_view EncodeAlphabet;  // 64 distinct printable characters; symbol v at v

// Each character exclusive-ored with the repeating key; applying it twice gives the text back.
std::string scrambleText(std::string_view text);

// The text exclusive-ored with EncodeKey, cut into 6-bit symbols (most significant bit first)
// and written in EncodeAlphabet: 3k, 3k + 1 and 3k + 2 characters give 4k, 4k + 2 and 4k + 3
// symbols; the result is cut at 255 characters.
std::string encodeText(std::string_view text);

// The inverse of encodeText for texts of 1 to 191 characters. Characters outside EncodeAlphabet
// count as -1 and the bytes built from them wrap into 0..255.
std::string decodeText(std::string_view text);

// The integer modulo 256 in 0..255.
uint8_t wrapToByte(int32_t value);
