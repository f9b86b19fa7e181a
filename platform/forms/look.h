#pragma once

#include <QColor>
#include <string>

namespace xud {

inline constexpr int MargenGros_ = 3;
inline constexpr QColor NOM_BackColor_{223, 232, 241};
inline constexpr QColor NOM_BorderColor_{52, 106, 194};
inline constexpr QColor Nom_BackPieCab_{255, 255, 255};

namespace colour {
inline constexpr QColor text{24, 32, 44};
inline constexpr QColor faintText{92, 104, 120};
inline constexpr QColor darkBlue{0, 64, 128};
inline constexpr QColor warning{184, 5, 1};
inline constexpr QColor line{178, 196, 218};
inline constexpr QColor panel{239, 244, 250};
inline constexpr QColor readOnly{217, 234, 247};
inline constexpr QColor currentRow{184, 212, 250};
}  // namespace colour

enum class Band { none, header, footer };

/// How a screen is dressed. The band holds its buttons; without a band they stand at the bottom.
struct Frame {
    Band band = Band::footer;
    int border = MargenGros_;
    QColor background = NOM_BackColor_;
    QColor borderColor = NOM_BorderColor_;
    QColor bandColor = Nom_BackPieCab_;
    QColor bandEdge{55, 88, 170};
    int bandHeight = 59;
    int bandInset = 6;
    std::string picture;  ///< Stretched behind everything.
    bool titleBar = true;
    bool closeBox = false;
};

namespace frames {
inline const Frame standard{};
inline const Frame header{.band = Band::header, .bandEdge{29, 76, 166}};
inline const Frame list{
    .band = Band::header, .bandEdge{29, 76, 166}, .bandHeight = 55, .bandInset = MargenGros_ + 1};
inline const Frame thick{.border = 5};
inline const Frame heavy{
    .border = 5, .bandColor{240, 240, 240}, .bandEdge{29, 76, 166}, .bandHeight = 50};
inline const Frame tight{.bandInset = 3};
inline const Frame bandless{.band = Band::none};
inline const Frame none{.band = Band::none, .border = 0};
}  // namespace frames

}  // namespace xud
