/*
 * Renders SVG drawings from the program's Qt resources and writes each under the file name that is
 * listed for it. One loop turns a table of names, drawings, sizes and plates into BMP files with
 * transparency; the two backgrounds and the icon have steps of their own, since their formats
 * differ. Everything is drawn anew on each call, and the first failure throws, leaving in place
 * the files written before it.
 */
#include "installer/pictures/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include "installer/pictures/picture_formats.h"
#include "platform/values/error.h"

namespace xud {
namespace {

// At least twice the size at which each kind is shown, so that it stays sharp at 200 %.
constexpr QSize menuSize(64, 64);
constexpr QSize buttonSize(96, 96);
constexpr QSize tileSize(128, 128);
constexpr QSize emblemSize(256, 256);

// The order of the fields matters: the table below fills them by position, and `writePictures`
// unpacks them the same way.
struct Picture {
    std::string_view file;
    const char* drawing;
    QSize size;
    const char* plate = nullptr;  ///< A drawing that goes underneath.
};

// One drawing can serve several files: the three `cmdhide1_` files share `company_add` and differ
// only in the plate beneath it. Rows that name no plate get a null one, and the drawing then lies
// on a transparent ground.
constexpr Picture bitmaps[] = {
    {"voq_PROS_MEN.BMP", "month", menuSize},
    {"voq_FUENTE.BMP", "year", menuSize},
    {"voq_clien_list.BMP", "employees", menuSize},
    {"voq_MANTE.BMP", "settings", menuSize},
    {"VOQ_Util.BMP", "tools", menuSize},
    {"voq_otros.BMP", "more", menuSize},
    {"Voq_Lv_Edit.BMP", "edit", menuSize},
    {"Voq_PLANI.BMP", "sheet", menuSize},
    {"Voq_LISTS.BMP", "slip", menuSize},
    {"Voq_fin_mes.BMP", "month_close", menuSize},
    {"Voq_New_Usuario.BMP", "user_add", menuSize},
    {"Voq_AsignaU.BMP", "user_rights", menuSize},
    {"Voq_Respaldo.BMP", "backup", menuSize},
    {"Voq_Importa.BMP", "restore", menuSize},
    {"voq_exp.BMP", "export", menuSize},
    {"voq_XLS_16.BMP", "spreadsheet", menuSize},
    {"Voq_NOTES.BMP", "notes", menuSize},
    {"Voq_Man_Indice.BMP", "indexes", menuSize},
    {"Voq_Company.BMP", "company", menuSize},
    {"find_18.bmp", "find", menuSize},

    {"voq_aceptar_24.bmp", "accept", buttonSize},
    {"voq_5ok_24a.bmp", "accept", buttonSize},
    {"voq_cancelar_24.bmp", "cancel", buttonSize},
    {"voq_5cancel_24a.bmp", "cancel", buttonSize},
    {"voq_disco_24.bmp", "disk", buttonSize},
    {"voq_impresora.bmp", "printer", buttonSize},
    {"voq_carpeta.bmp", "folder", buttonSize},
    {"voq_noo.bmp", "exit", tileSize, "plate_idle"},
    {"voq_sii.bmp", "exit", tileSize, "plate_focus"},

    {"cmdhide1_off.bmp", "company_add", tileSize, "plate_idle"},
    {"cmdhide1_on.bmp", "company_add", tileSize, "plate_lit"},
    {"cmdhide1_ok.bmp", "company_add", tileSize, "plate_focus"},
    {"cmdhide2_off.bmp", "year_add", tileSize, "plate_idle"},
    {"cmdhide2_on.bmp", "year_add", tileSize, "plate_lit"},
    {"cmdhide2_ok.bmp", "year_add", tileSize, "plate_focus"},
    {"cmdhide3_off.bmp", "company_edit", tileSize, "plate_idle"},
    {"cmdhide3_on.bmp", "company_edit", tileSize, "plate_lit"},
    {"cmdhide3_ok.bmp", "company_edit", tileSize, "plate_focus"},
    {"cmdhide4_off.bmp", "company_delete", tileSize, "plate_idle"},
    {"cmdhide4_on.bmp", "company_delete", tileSize, "plate_lit"},
    {"cmdhide4_ok.bmp", "company_delete", tileSize, "plate_focus"},
    {"cmdhide5_off.bmp", "update", tileSize, "plate_idle"},
    {"cmdhide5_on.bmp", "update", tileSize, "plate_lit"},
    {"cmdhide5_ok.bmp", "update", tileSize, "plate_focus"},

    {"voq_llave.bmp", "key", tileSize},
    {"candado_llave_116.bmp", "padlock", emblemSize},
};

QImage drawn(const char* drawing, QSize size, const char* plate = nullptr) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is laid over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The plate comes first, so that the drawing covers it.
    for (const char* layer : {plate, drawing}) {
        if (layer == nullptr) continue;
        QSvgRenderer svg(QString(":/pictures/%1.svg").arg(layer));
        if (!svg.isValid()) {
            throw Error(Error::Kind::damaged, std::string("No se puede leer el dibujo ") + layer);
        }
        svg.render(&painter);
    }
    // Painting ends before the image is handed over, so that no painter is still active on it.
    painter.end();
    return image;
}

void save(const Folder& folder, std::string_view name, const QByteArray& content) {
    // The conversion goes by length, so zero bytes in the binary content are kept.
    folder.write(name, content.toStdString());
}

void writeBackgrounds(const Folder& bmp) {
    // Its few flat colours fit a palette, which makes the file a third as large.
    const QImage login =
        drawn("login_background", {1280, 680}).convertToFormat(QImage::Format_RGB32);
    // The conversion to RGB32 has already dropped the alpha channel, so the palette is built from
    // opaque colours alone.
    save(bmp, "panta_abc_637.bmp", encoded(login.convertToFormat(QImage::Format_Indexed8), "BMP"));
    save(bmp, "panta_600_997.jpg", encoded(drawn("selector_background", {2000, 1200}), "JPG", 95));
}

void writeIcon(const Folder& installRoot) {
    std::vector<QImage> images;
    // Each size is rendered from the drawing itself, not scaled down from a larger image. 256 is
    // the most that `iconFile` takes.
    for (const int side : {256, 64, 48, 32, 24, 16}) {
        images.push_back(drawn("program", {side, side}));
    }
    save(installRoot, "QIZVOQ.ICO", iconFile(images));
}

}  // namespace

void writePictures(const Folder& bmp, const Folder& installRoot) {
    for (const auto& [file, drawing, size, plate] : bitmaps) {
        save(bmp, file, transparentBmp(drawn(drawing, size, plate)));
    }
    writeBackgrounds(bmp);
    writeIcon(installRoot);
}

}  // namespace xud
