#include "installer/pictures/pictures.h"

#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/temp_folder.h"

namespace xud {
namespace {

/// Null unless the file is in the format that its extension says.
QImage load(const Folder& folder, const std::string& name) {
    const std::string extension = name.substr(name.rfind('.') + 1);
    return QImage::fromData(QByteArray::fromStdString(folder.read(name)), extension.c_str());
}

TEST(Pictures, LoadBackAsTheyWereDrawn) {
    const TempFolder root;
    const Folder bmp = root.sub("bmp").make();
    writePictures(bmp, root);

    for (const std::string& name : bmp.files()) {
        SCOPED_TRACE(name);
        const QImage image = load(bmp, name);
        ASSERT_FALSE(image.isNull());
        const QColor corner = image.pixelColor(0, 0);
        const QColor average =
            image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
        if (name.starts_with("panta_")) {
            EXPECT_EQ(corner.alpha(), 255);
            EXPECT_GT(average.lightness(), 220) << "dark text must read on it";
        } else {
            EXPECT_EQ(corner.alpha(), 0);
            EXPECT_GT(average.alpha(), 50) << "next to nothing was drawn";
        }
    }

    // The green badge lies at the lower right: neither the rows nor the channels are turned round.
    EXPECT_EQ(load(bmp, "cmdhide1_off.bmp").pixelColor(100, 100), QColor(0x2a, 0x91, 0x50));
    EXPECT_NE(load(bmp, "cmdhide1_off.bmp"), load(bmp, "cmdhide1_on.bmp"));
    EXPECT_FALSE(load(root, "QIZVOQ.ICO").isNull());
}

}  // namespace
}  // namespace xud
