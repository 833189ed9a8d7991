/*
 * Turns the text typed into a replay option field into a value, the caption to show and a reset
 * flag. Each public field function passes its range, empty text and default to valueOf. valueOf
 * parses with parseFieldInteger and falls back to the default when the parse or the range test
 * fails.
 */
#include "tunes/option_fields.h"

#include <charconv>
#include <cstdint>

namespace {

// low..high is the inclusive accepted range, empty is the text that stands in for an empty
// caption, and fallback is the value a rejected text resets to.
struct FieldRule {
  int32_t low;
  int32_t high;
  std::string_view empty;
  int32_t fallback;
};

OptionFieldValue valueOf(std::string_view caption, const FieldRule& rule) {
  // An empty caption is parsed as the rule's empty text. So an empty Pitch Sensitivity field reads
  // "10" and keeps 10, not the default 50.
  const std::string_view text = caption.empty() ? rule.empty : caption;
  int32_t value = 0;
  if (parseFieldInteger(text, value) && value >= rule.low && value <= rule.high) {
    return {value, std::string(text), false};
  }
  // A rejected Tempo "300" gives value 80, caption "80" and Reset true.
  return {rule.fallback, std::to_string(rule.fallback), true};
}

}  // namespace

bool parseFieldInteger(std::string_view text, int32_t& value) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // One sign is already removed, so "--5", "+-5", " 5" and a bare sign fail here.
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
  // from_chars refuses a value beyond 64 bits; the range test refuses one beyond 32.
  int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // Trailing text such as "12a" fails because end stops before the string's end.
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  const int64_t signedValue = negative ? -magnitude : magnitude;
  // "-2147483648" passes this test, while "2147483648" fails.
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  value = static_cast<int32_t>(signedValue);
  return true;
}

OptionFieldValue tempoFieldValue(std::string_view caption) { return valueOf(caption, {40, 200, "80", 80}); }
OptionFieldValue transpositionFieldValue(std::string_view caption) { return valueOf(caption, {-12, 12, "0", 0}); }
OptionFieldValue pitchSensitivityFieldValue(std::string_view caption) { return valueOf(caption, {1, 500, "10", 50}); }
OptionFieldValue beatAccuracyFieldValue(std::string_view caption) { return valueOf(caption, {-20, 20, "12", 12}); }
