#pragma once

#include "core/printing/facsimile.h"

#include <QImage>
#include <QString>

#include <optional>

// Size over which every page image is stretched, in millimetres.
inline constexpr double PageImageWidthMm = 200;
inline constexpr double PageImageHeightMm = 290;

// Where the picture of a blank form page comes from: the file of that name in
// the working folder when there is one (a scan the user installed), else the
// program's facsimile of the page. A file that is there but cannot be decoded
// is an error, not a reason to fall back: the user meant that file to print.
struct PageImageSource {
    QImage image;                       // the scan, when the file is there
    std::optional<Facsimile> facsimile; // else the built-in drawing
    QString error;                      // Italian message when neither can be had

    bool ok() const { return error.isEmpty(); }
};

PageImageSource loadPageImage(const QString& name);

// Only checks that loadPageImage() would succeed; the error message or empty.
QString pageImageProblem(const QString& name);
