// The text scrambler: reversibility, the symbol layout of the printable encoding, and how the
// decoder treats characters it does not know.

#include "users/text_scrambler.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// A fixed seed gives the same bytes on every run, so a failing length can be rerun.
std::string randomBytes(std::size_t length, uint32_t seed) {
  std::mt19937 generator(seed);
  std::string text(length, '\0');
  for (char& c : text) c = static_cast<char>(generator() & 0xFFu);
  return text;
}

TEST(TextScrambler, ScrambleTwiceGivesTheTextBack) {
  std::string everyByte;
  for (int value = 0; value < 256; ++value) everyByte.push_back(static_cast<char>(value));
  // Covers the empty text, 255 distinct bytes, random bytes and zero bytes; each must keep its
  // length and come back after a second scramble.
  for (const std::string& text :
       {std::string(), std::string("Tulvermack"), everyByte.substr(0, 255), randomBytes(40, 7), std::string(3, '\0')}) {
    const std::string scrambled = scrambleText(text);
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_EQ(scrambleText(scrambled), text);
  }
  // A character equal to its key character becomes byte 0 and still counts.
  const std::string keyPrefix(ScrambleKey.substr(0, 3));
  EXPECT_EQ(scrambleText(keyPrefix), std::string(3, '\0'));
}

TEST(TextScrambler, EncodedLengthsAndAlphabet) {
  struct Case {
    std::size_t input, output;
  };
  // The output has ceil(4n / 3) symbols, capped at 255: 35 = 11 * 3 + 2 gives 44 + 3 = 47, and 191
  // gives 252 + 3 = 255, while 192 would need 256.
  for (const Case& c : {Case {0, 0}, Case {1, 2}, Case {2, 3}, Case {3, 4}, Case {35, 47}, Case {191, 255},
                        Case {192, 255}, Case {255, 255}}) {
    const std::string encoded = encodeText(randomBytes(c.input, static_cast<uint32_t>(c.input)));
    EXPECT_EQ(encoded.size(), c.output) << c.input;
    // Every output character must come from EncodeAlphabet.
    EXPECT_EQ(encoded.find_first_not_of(EncodeAlphabet), std::string::npos) << c.input;
  }
}

TEST(TextScrambler, EncodingCutsTheKeyedBytesMostSignificantBitFirst) {
  // Three zero bytes encode the first three key characters themselves.
  const auto b1 = static_cast<uint8_t>(EncodeKey[0]);
  const auto b2 = static_cast<uint8_t>(EncodeKey[1]);
  const auto b3 = static_cast<uint8_t>(EncodeKey[2]);
  // A zero byte XORed with its key byte is that key byte, so the three key bytes are split into
  // four 6-bit symbols, most significant bit first.
  const std::string expected {EncodeAlphabet[b1 >> 2], EncodeAlphabet[((b1 & 3) << 4) | (b2 >> 4)],
                              EncodeAlphabet[((b2 & 15) << 2) | (b3 >> 6)], EncodeAlphabet[b3 & 63]};
  EXPECT_EQ(encodeText(std::string(3, '\0')), expected);
  // A last group of one byte ends with fill bits 12, of two bytes with fill bits 1.
  EXPECT_EQ(encodeText(std::string(1, '\0'))[1], EncodeAlphabet[((b1 & 3) << 4) | 12]);
  EXPECT_EQ(encodeText(std::string(2, '\0'))[2], EncodeAlphabet[((b2 & 15) << 2) | 1]);
}

TEST(TextScrambler, DecodeInvertsEncodeForOneTo191Characters) {
  // Lengths above 191 are left out because their output would be cut at 255 symbols.
  for (std::size_t length = 1; length <= 191; ++length) {
    const std::string text = randomBytes(length, static_cast<uint32_t>(1000 + length));
    ASSERT_EQ(decodeText(encodeText(text)), text) << length;
  }
  EXPECT_EQ(decodeText(encodeText(std::string(35, ' '))), std::string(35, ' '));
  EXPECT_EQ(decodeText(""), "");
  // A single symbol carries only 6 bits, less than one byte, so it decodes to nothing.
  EXPECT_EQ(decodeText(std::string(1, EncodeAlphabet[5])), "");
}

TEST(TextScrambler, FillBitsOfTheLastSymbolAreIgnored) {
  for (const std::string& text : {std::string("A"), std::string("AB"), std::string("ABCD")}) {
    std::string encoded = encodeText(text);
    const auto last = static_cast<std::size_t>(EncodeAlphabet.find(encoded.back()));
    // A final group of one byte leaves 4 fill bits (mask 15) and a group of two leaves 2 (mask 3);
    // "ABCD" has 4 = 3 + 1 bytes, so mask 15.
    const std::size_t fillMask = text.size() % 3 == 1 ? 15 : 3;
    encoded.back() = EncodeAlphabet[last ^ fillMask];
    EXPECT_EQ(decodeText(encoded), text) << text;
  }
}

TEST(TextScrambler, UnknownCharactersCountAsMinusOneAndWrap) {
  // v = w = -1: bytes -4, -16 and -65 wrap to 252, 240 and 191 before the key.
  const std::string expected {static_cast<char>(252 ^ static_cast<uint8_t>(EncodeKey[0])),
                              static_cast<char>(240 ^ static_cast<uint8_t>(EncodeKey[1])),
                              static_cast<char>(191 ^ static_cast<uint8_t>(EncodeKey[2]))};
  EXPECT_EQ(decodeText("~~~~"), expected);
}

TEST(TextScrambler, WrapToByte) {
  struct Case {
    int32_t value;
    uint8_t byte;
  };
  // The value is taken modulo 256 into 0 to 255: 1000 = 3 * 256 + 232, and -257 wraps to 255.
  for (const Case& c : {Case {0, 0}, Case {255, 255}, Case {256, 0}, Case {1000, 232}, Case {-1, 255}, Case {-256, 0},
                        Case {-257, 255}}) {
    EXPECT_EQ(wrapToByte(c.value), c.byte) << c.value;
  }
}

}  // namespace
