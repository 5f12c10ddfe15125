/*
 * Converts a Value between its text and number forms. ToText and ToNumber read whichever
 * alternative data_ holds, falling back to "" or 0 for an empty value. FormatNumber and
 * ParseNumber are the shared number formats they rely on.
 */
#include "core/value.h"

#include <charconv>
#include <cmath>
#include <cctype>

namespace tocotte {

std::string Value::ToText() const {
  if (const auto* text = std::get_if<std::string>(&data_)) return *text;
  if (const auto* number = std::get_if<double>(&data_)) return FormatNumber(*number);
  return {};
}

double Value::ToNumber() const {
  if (const auto* number = std::get_if<double>(&data_)) return *number;
  double parsed = 0;
  // Text that does not parse reads as 0. For example, "abc" gives 0 and " 12 " gives 12.
  if (const auto* text = std::get_if<std::string>(&data_); text && ParseNumber(*text, parsed)) {
    return parsed;
  }
  return 0;
}

std::string FormatNumber(double number) {
  // Whole numbers below 1e15 in magnitude print as integers, so 3.0 becomes "3" and -0.0 becomes
  // "0". Other values take to_chars' shortest form, such as "2.5" or "1e+20".
  if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15) {
    return std::to_string(static_cast<long long>(number));
  }
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  if (error != std::errc{}) return "0";
  return std::string(buffer, end);
}

bool ParseNumber(std::string_view field, double& number) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  if (field.empty()) return false;
  // The plus sign is dropped first because from_chars does not accept one.
  if (field.front() == '+') field.remove_prefix(1);
  // from_chars rejects a leading '+' but accepts "inf" and "nan", which are no numbers here.
  if (field.empty() || !(std::isdigit(static_cast<unsigned char>(field.front())) ||
                         field.front() == '-' || field.front() == '.')) {
    return false;
  }
  // This check rejects "-inf" and "-nan". A lone "-" passes here and then fails in from_chars.
  if (field.front() == '-' && field.size() > 1 &&
      !(std::isdigit(static_cast<unsigned char>(field[1])) || field[1] == '.')) {
    return false;
  }
  double parsed = 0;
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), parsed);
  // The whole field must be consumed, so "12abc" is rejected.
  if (error != std::errc{} || end != field.data() + field.size()) return false;
  number = parsed;
  return true;
}

}  // namespace tocotte
