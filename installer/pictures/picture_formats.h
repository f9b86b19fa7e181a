#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace xud {

/// The image as a file of a format that Qt writes, such as "JPG". Throws `Error` if Qt cannot.
QByteArray encoded(const QImage& image, const char* format, int quality = -1);

/// A 32-bit BMP file that keeps the transparency, which Qt's own writer drops.
QByteArray transparentBmp(const QImage& image);

/// An ICO file that offers each of the images: squares of at most 256 pixels.
QByteArray iconFile(const std::vector<QImage>& images);

}  // namespace xud
