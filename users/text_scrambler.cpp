/*
 * Holds the fixed keys, the symbol alphabet and the transformations built on them. scrambleText is
 * a repeating-key exclusive-or that undoes itself. encodeText applies the same exclusive-or with
 * EncodeKey before packing the bytes into six-bit symbols, and decodeText unpacks them and
 * exclusive-ors them back. The static_asserts tie the keys' lengths and the alphabet's properties
 * to what the header states.
 */
#include "users/text_scrambler.h"

namespace {

constexpr std::string_view ScrambleKeyText = "q7Vt#kLw2Rz!mP9sX";
constexpr std::string_view EncodeKeyText = "Hv3$Nq8@eTj";
constexpr std::string_view EncodeAlphabetText = "K7fQm2Zt9XaLpW4cRb0NyH6eVj1SgD8uTo3EkB5sMx_iUrCwYnG-hOqAdJzIvFlP";

// Checked at compile time: every character lies in 33..126 and none repeats, so symbolValue finds
// exactly one position for each symbol.
constexpr bool allDistinctAndPrintable(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] < 33 || text[i] > 126) return false;
    for (std::size_t j = i + 1; j < text.size(); ++j) {
      if (text[i] == text[j]) return false;
    }
  }
  return true;
}

static_assert(ScrambleKeyText.size() == 17);
static_assert(EncodeKeyText.size() == 11);
static_assert(EncodeAlphabetText.size() == 64 && allDistinctAndPrintable(EncodeAlphabetText));

constexpr std::size_t MaximumTextLength = 255;

std::string withKeyStream(std::string_view text, std::string_view key) {
  std::string result(text);
  // The key repeats: position i uses key character i modulo the key's length; an empty text gives
  // an empty result.
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
  return result;
}

int32_t symbolValue(char character) {
  const std::size_t position = EncodeAlphabetText.find(character);
  // -1 for a character outside the alphabet.
  return position == std::string_view::npos ? -1 : static_cast<int32_t>(position);
}

}  // namespace

const std::string_view ScrambleKey = ScrambleKeyText;
const std::string_view EncodeKey = EncodeKeyText;
const std::string_view EncodeAlphabet = EncodeAlphabetText;

uint8_t wrapToByte(int32_t value) {
  int32_t remainder = value % 256;
  // C++ remainders keep the sign of the value, so a negative one is moved up; example: -1 % 256 is
  // -1, which becomes 255.
  if (remainder < 0) remainder += 256;
  return static_cast<uint8_t>(remainder);
}

std::string scrambleText(std::string_view text) { return withKeyStream(text, ScrambleKeyText); }

std::string encodeText(std::string_view text) {
  const std::string bytes = withKeyStream(text, EncodeKeyText);
  std::string result;
  result.reserve(bytes.size() * 4 / 3 + 3);
  auto put = [&result](uint32_t symbol) { result.push_back(EncodeAlphabetText[symbol & 63u]); };
  std::size_t i = 0;
  // Each group of three bytes becomes four symbols of six bits.
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t b1 = static_cast<uint8_t>(bytes[i]);
    const uint32_t b2 = static_cast<uint8_t>(bytes[i + 1]);
    const uint32_t b3 = static_cast<uint8_t>(bytes[i + 2]);
    put(b1 / 4);
    put((b1 % 4) * 16 + b2 / 16);
    put((b2 % 16) * 4 + b3 / 64);
    put(b3 % 64);
  }
  const std::size_t rest = bytes.size() - i;
  // The low bits added to a last symbol are not read back: decodeText keeps only that symbol's
  // upper bits, by division.
  if (rest == 1) {
    const uint32_t b1 = static_cast<uint8_t>(bytes[i]);
    put(b1 / 4);
    put((b1 % 4) * 16 + 12);
  } else if (rest == 2) {
    const uint32_t b1 = static_cast<uint8_t>(bytes[i]);
    const uint32_t b2 = static_cast<uint8_t>(bytes[i + 1]);
    put(b1 / 4);
    put((b1 % 4) * 16 + b2 / 16);
    put((b2 % 16) * 4 + 1);
  }
  // A text of 191 characters gives 4 x 63 + 3 = 255 symbols, the most that fit uncut.
  if (result.size() > MaximumTextLength) result.resize(MaximumTextLength);
  return result;
}

std::string decodeText(std::string_view text) {
  std::string bytes;
  // Each byte is built from two neighbouring symbols; every fourth pair is skipped because its
  // bits were already used, and a single trailing symbol gives no byte.
  for (std::size_t p = 1; p < text.size(); ++p) {
    const int32_t v = symbolValue(text[p - 1]);
    const int32_t w = symbolValue(text[p]);
    switch ((p - 1) % 4) {
      case 0: bytes.push_back(static_cast<char>(wrapToByte(v * 4 + w / 16))); break;
      case 1: bytes.push_back(static_cast<char>(wrapToByte((v % 16) * 16 + w / 4))); break;
      case 2: bytes.push_back(static_cast<char>(wrapToByte((v % 4) * 64 + w))); break;
      default: break;
    }
  }
  return withKeyStream(bytes, EncodeKeyText);
}
