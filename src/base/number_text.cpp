/*
 * Converts between doubles and the decimal text used for prices and versions, and compares such
 * numbers with a tolerance. Reading first reduces the text to a plain ASCII number, which
 * std::from_chars then parses independently of the locale. Writing rounds to 13 significant digits
 * and places the decimal point by hand, so no exponent appears in the result.
 */
#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace tarvelo {
namespace {

// Full-width forms lie 0xFEE0 above their ASCII counterparts: U+FF11 becomes 0x31, '1'. The '\0'
// returned for other non-ASCII characters ends the number in LeadingNumber().
char AsciiOf(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 0xFF01 && u <= 0xFF5E) return static_cast<char>(u - 0xFEE0);  // full-width forms
  if (u == 0x3000) return ' ';                                           // ideographic space
  return u < 0x80 ? static_cast<char>(u) : '\0';
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits of the number only: sign, mantissa and a complete exponent.
std::string LeadingNumber(QStringView text) {
  std::string ascii;
  ascii.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    const char a = AsciiOf(c);
    if (a == '\0') break;
    ascii.push_back(a);
  }
  size_t i = 0;
  while (i < ascii.size() && IsSpace(ascii[i])) ++i;
  std::string number;
  // A plus sign is skipped rather than copied, because std::from_chars does not accept one.
  if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) {
    if (ascii[i] == '-') number.push_back('-');
    ++i;
  }
  // Digits on both sides of the point are counted together, so ".5" and "5." are numbers but "-"
  // and "." are not.
  size_t digits = 0;
  while (i < ascii.size() && IsDigit(ascii[i])) number.push_back(ascii[i++]), ++digits;
  if (i < ascii.size() && ascii[i] == '.') {
    number.push_back(ascii[i++]);
    while (i < ascii.size() && IsDigit(ascii[i])) number.push_back(ascii[i++]), ++digits;
  }
  if (digits == 0) return {};
  // The exponent is collected apart and added once a digit is found, so "12e" and "12e+" both read
  // as 12.
  if (i < ascii.size() && (ascii[i] == 'e' || ascii[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < ascii.size() && (ascii[j] == '+' || ascii[j] == '-')) exponent.push_back(ascii[j++]);
    if (j < ascii.size() && IsDigit(ascii[j])) {
      while (j < ascii.size() && IsDigit(ascii[j])) exponent.push_back(ascii[j++]);
      number += exponent;
    }
  }
  return number;
}

}  // namespace

double ToNumber(QStringView text) {
  const std::string number = LeadingNumber(text);
  if (number.empty()) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // On a range error from_chars leaves value unchanged, so the result is chosen from the text:
  // "1e-400" gives 0 and "-1e400" gives -HUGE_VAL.
  if (error == std::errc::result_out_of_range) {
    return number.find("e-") != std::string::npos ? 0.0 : (number[0] == '-' ? -HUGE_VAL : HUGE_VAL);
  }
  return value;
}

QString NumberToText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  // Negative zero also compares equal to 0, so it is written without a sign.
  if (value == 0) return QStringLiteral("0");

  // 13 significant digits as mantissa digits plus a decimal exponent.
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.12e", value);
  std::string text(scientific);
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const size_t ePos = text.find('e');
  const int exponent = std::stoi(text.substr(ePos + 1));
  // Drops the point between the first digit and the rest: 1234.5 prints as "1.234500000000e+03",
  // leaving digits "12345" and exponent 3 once the trailing zeros are gone.
  std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string result;
  if (exponent >= 0) {
    // With no digits left for a fraction, zeros fill up to the units place: 1200 has digits "12"
    // and exponent 3, so two zeros follow. For 1234.5 the other branch puts the point after four
    // digits.
    if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
      result = digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      result = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
               digits.substr(static_cast<size_t>(exponent) + 1);
    }
  } else {
    // 0.05 has digits "5" and exponent -2, so one zero goes between the point and the 5.
    result = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  if (negative) result.insert(result.begin(), '-');
  return QString::fromLatin1(result.data(), static_cast<qsizetype>(result.size()));
}

// The bound is strict, and a NaN on either side makes the result false.
bool NumbersEqual(double a, double b) {
  return std::fabs(a - b) < kNumberTolerance;
}

bool IsZeroNumber(double value) {
  return std::fabs(value) < kNumberTolerance;
}

}  // namespace tarvelo
