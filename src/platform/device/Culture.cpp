/*
 * Reads and writes numbers with a chosen decimal and group separator, whatever the C locale.
 * Parsing trims blanks, builds the plain form that std::from_chars reads and insists that all of
 * it is consumed. Formatting goes the other way: std::to_chars first, then the culture's decimal
 * separator in place of the point. Text that does not parse gives an empty optional, not an
 * exception.
 */
#include "platform/device/Culture.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace sp {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Reads an optional sign into `out`; returns the rest.
std::string_view TakeSign(std::string_view s, std::string& out) {
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    // A plus sign is dropped because std::from_chars does not accept one.
    if (s.front() == '-') out += '-';
    s.remove_prefix(1);
  }
  return s;
}

// Rewrites a culture number as the C form that from_chars reads ("-1234.5e3"); empty when the text
// is not a number. Group separators count only among the whole digits, after the first one.
std::string Normalise(std::string_view s, char decimal, char group) {
  // With ',' as decimal and '.' as group separator, "-1.234,5e+3" becomes "-1234.5e3", while ".5"
  // is refused: a group separator before the first digit ends the loop with no digits counted.
  std::string out;
  s = TakeSign(s, out);
  size_t digits = 0;
  bool inFraction = false;
  while (!s.empty()) {
    const char c = s.front();
    if (IsDigit(c)) {
      out += c;
      ++digits;
    } else if (c == decimal && !inFraction) {
      out += '.';
      inFraction = true;
    } else if (c == group && !inFraction && digits > 0 && decimal != group) {
      // ignored, as the device reads it
    } else {
      break;
    }
    s.remove_prefix(1);
  }
  // Digits on one side of the decimal separator are enough: by default "5." and ".5" pass, but "."
  // does not.
  if (digits == 0) return {};
  if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
    out += 'e';
    s = TakeSign(s.substr(1), out);
    size_t expDigits = 0;
    while (!s.empty() && IsDigit(s.front())) {
      out += s.front();
      s.remove_prefix(1);
      ++expDigits;
    }
    if (expDigits == 0) return {};
  }
  // Anything left over, such as the "x" of "12x", makes the whole text invalid.
  return s.empty() ? out : std::string();
}

std::string ToChars(double value, std::chars_format format) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::optional<int32_t> Culture::ParseInt(std::string_view text) const {
  std::string_view s = TrimBlanks(text);
  std::string digits;
  s = TakeSign(s, digits);
  if (s.empty()) return std::nullopt;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    digits += c;
  }
  int32_t value = 0;
  // Range checking is left to from_chars: "-2147483648" parses, "2147483648" is reported as out of
  // range.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
  const std::string c = Normalise(TrimBlanks(text), decimalSeparator_, groupSeparator_);
  if (c.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), value);
  // Text beyond even the double range, such as "1e400", already fails here.
  if (ec != std::errc() || end != c.data() + c.size()) return std::nullopt;
  // A cooldown of "1e39" seconds is no setting: past the float range the text does not parse.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

std::string Culture::Format(double value) const {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const double magnitude = std::fabs(value);
  // Zero is named because it lies below 1e-5 and would otherwise print as "0e+00".
  const bool fixed = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
  std::string text = ToChars(value, fixed ? std::chars_format::fixed : std::chars_format::scientific);
  for (char& c : text)
    if (c == '.') c = decimalSeparator_;
  return text;
}

std::string Culture::FormatInteger(int64_t value) const { return std::to_string(value); }

std::string Culture::FormatUnsigned(uint64_t value) const { return std::to_string(value); }

}  // namespace sp
