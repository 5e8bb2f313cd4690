#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

// A picture scaled to a size in the window's own (logical) pixels, with as many device pixels
// as the screen has for them, so it stays sharp on a display scaled to 200%. Like every picture
// of the program, it ignores the picture's own proportions.
QPixmap picture_for_screen(const QImage& picture, QSize logical_size, qreal device_pixel_ratio);
