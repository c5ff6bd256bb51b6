#pragma once

#include <QString>

// The one font family of every printed form.
inline const QString SheetFontFamily = QStringLiteral("Times New Roman");

// Resolution the program asks of printers and PDF files: at 720 dots to the
// inch every point size the forms use is a whole number of dots, so a
// 10-point text prints at 10 points and not at the 83 dots nearest to it at
// 600.
inline constexpr int PrintResolution = 720;

// Sizes of the blank forms' texts, in points.
inline constexpr double FormCaptionSize = 8; // captions and labels, as the painter draws them
inline constexpr double FormDataSize = 10;   // the data the layouts print
inline constexpr double FormHeadingSize = 9; // section headings

// Widths and heights of the forms' texts in millimetres, measured at the
// resolution the program prints at so that they match the printed page.
double formTextWidthMm(const QString& text, double pointSize, bool bold = false);
double formTextAscentMm(double pointSize, bool bold = false);
double formTextHeightMm(double pointSize, bool bold = false);
