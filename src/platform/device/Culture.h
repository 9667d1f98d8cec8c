#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/DeviceProfile.h"

namespace sp {

// How the device writes and reads numbers: its decimal and digit-group separators. Every number
// that the game parses or prints "as the device does" goes through here, never through the C locale.
class Culture {
 public:
  Culture() = default;  // "." decimal, "," group
  Culture(char decimalSeparator, char groupSeparator)
      : decimalSeparator_(decimalSeparator), groupSeparator_(groupSeparator) {}
  static Culture Of(const DeviceProfile& device) { return {device.decimalSeparator, device.groupSeparator}; }

  char decimalSeparator() const { return decimalSeparator_; }
  char groupSeparator() const { return groupSeparator_; }

  // A whole signed 32-bit decimal number: blanks around it and one leading sign allowed, no
  // separators. Absent when the text is anything else or out of range.
  std::optional<int32_t> ParseInt(std::string_view text) const;
  // A single-precision number: blanks around it, a leading sign, digits in which the group
  // separator may stand (ignored) before the decimal separator, a fraction and an exponent.
  // Absent when the text is anything else or beyond the float range.
  std::optional<float> ParseFloat(std::string_view text) const;

  // Decimal text of a number as the device writes it: the shortest text that reads back to the
  // same value, with the culture's decimal separator and no grouping ("2,5", "30", "-0,125").
  // Fixed notation from 1e-5 up to 1e15, scientific beyond ("1e+20").
  std::string Format(double value) const;
  std::string FormatInteger(int64_t value) const;
  std::string FormatUnsigned(uint64_t value) const;

 private:
  char decimalSeparator_ = '.';
  char groupSeparator_ = ',';
};

}  // namespace sp
