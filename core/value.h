#pragma once
// A value field: holds a text, a number or nothing, and is written to the record files
// according to what it holds at the time (quoted text, bare number, or nothing at all).

#include <string>
#include <string_view>
#include <variant>

namespace tocotte {

class Value {
 public:
  Value() = default;
  Value(std::string text) : data_(std::move(text)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(double number) : data_(number) {}
  Value(int number) : data_(static_cast<double>(number)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsText() const { return std::holds_alternative<std::string>(data_); }
  bool IsNumber() const { return std::holds_alternative<double>(data_); }

  // The value as the program shows it: the text, the number in its shortest form, or "".
  std::string ToText() const;
  // The value as a number: the number, a number-looking text, or 0.
  double ToNumber() const;

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, std::string, double> data_;
};

// The shortest decimal form of a number: "12", "-3", "2.5".
std::string FormatNumber(double number);
// Parses a whole field as a decimal number (optional sign, digits, optional fraction and
// exponent, surrounding blanks allowed). False when the field does not look like a number.
bool ParseNumber(std::string_view field, double& number);

}  // namespace tocotte
