#include "ui/picture.h"

QPixmap picture_for_screen(const QImage& picture, QSize logical_size, qreal device_pixel_ratio)
{
    QPixmap pixmap = QPixmap::fromImage(
        picture.scaled(logical_size * device_pixel_ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    return pixmap;
}
