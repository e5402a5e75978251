// Build step: writes the window's icon as a PNG file for the desktop's launchers.

#include <QImage>
#include <cstdio>

#include "app/image_conversion.h"
#include "ui/artwork.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QImage icon = vexlo::toImage(vexlo::loadIcon());
    if (icon.isNull() || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
