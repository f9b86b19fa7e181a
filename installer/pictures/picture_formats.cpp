/*
 * Builds picture files in memory, as bytes for the caller to write out. `encoded` leaves the work
 * to Qt's own writer, while the BMP and the ICO container are put together field by field, each
 * number lowest byte first. The icon joins both ways: a directory made by hand, then its images as
 * PNG data.
 */
#include "installer/pictures/picture_formats.h"

#include <QBuffer>
#include <string>

#include "platform/values/error.h"

namespace xud {
namespace {

/// Appends each value as `width` bytes, the lowest first.
void put(QByteArray& file, int width, std::initializer_list<qint64> values) {
    // With a width of 2, the values 1 and 32 become the bytes 01 00 20 00. Bits above the width
    // are dropped.
    for (const qint64 value : values) {
        for (int byte = 0; byte < width; ++byte) file += static_cast<char>(value >> (8 * byte));
    }
}

}  // namespace

QByteArray encoded(const QImage& image, const char* format, int quality) {
    QBuffer file;
    if (!image.save(&file, format, quality)) {
        throw Error(Error::Kind::system,
                    std::string("No se puede crear una imagen en formato ") + format);
    }
    return file.data();
}

QByteArray transparentBmp(const QImage& image) {
    constexpr int fileHeaderSize = 14;
    constexpr int version4HeaderSize = 108;
    constexpr int pixelsStart = fileHeaderSize + version4HeaderSize;
    constexpr int bitFields = 3;
    constexpr int pixelsPerMetre = 3780;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);

    QByteArray file = "BM";
    // A pixel takes 4 bytes, so rows need no padding: 64 by 64 gives 16384 bytes of pixels and a
    // file of 16506.
    put(file, 4, {pixelsStart + pixels.sizeInBytes(), 0, pixelsStart});
    put(file, 4, {version4HeaderSize, pixels.width(), pixels.height()});
    put(file, 2, {1, 32});  // planes, bits of a pixel
    put(file, 4, {bitFields, pixels.sizeInBytes(), pixelsPerMetre, pixelsPerMetre, 0, 0});
    put(file, 4, {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000});  // red, green, blue, alpha
    file += "BGRs";  // sRGB, which leaves the rest of the header unused
    // 74 bytes are written by now, so 48 zeros bring the pixels to offset 122, as the header says.
    file.append(pixelsStart - file.size(), '\0');

    // A positive height in the header means that the bottom row comes first.
    for (int y = pixels.height() - 1; y >= 0; --y) {
        for (int x = 0; x < pixels.width(); ++x) put(file, 4, {pixels.pixel(x, y)});
    }
    return file;
}

QByteArray iconFile(const std::vector<QImage>& images) {
    const qint64 count = std::ssize(images);
    const qint64 directorySize = 6 + 16 * count;
    QByteArray directory;
    QByteArray contents;
    put(directory, 2, {0, 1, count});
    for (const QImage& image : images) {
        const QByteArray png = encoded(image, "PNG");
        put(directory, 1, {image.width(), image.height(), 0, 0});  // 256 is stored as 0
        put(directory, 2, {1, 32});
        // Offsets count from the start of the file: with six images the first PNG lies at 6 + 16 *
        // 6 = 102, and the next one right after it.
        put(directory, 4, {png.size(), directorySize + contents.size()});
        contents += png;
    }
    return directory + contents;
}

}  // namespace xud
