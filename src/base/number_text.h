#pragma once

#include <QString>
#include <QStringView>

namespace tarvelo {

// Reads the leading decimal number of a text (full-width ASCII forms count as ASCII; leading
// white space, sign, fraction and exponent are read); a text without a leading number gives 0.
double ToNumber(QStringView text);

// Up to 13 significant digits, no trailing zeros, integers in plain decimal, no exponent notation
// for any number a price or a version can be.
QString NumberToText(double value);

// Prices and versions compare equal, and count as zero, within this tolerance.
inline constexpr double kNumberTolerance = 0.0000001;
bool NumbersEqual(double a, double b);
bool IsZeroNumber(double value);

}  // namespace tarvelo
