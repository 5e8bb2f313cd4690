#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <filesystem>

// A picture file read as the kind its name gives (login.png as PNG), so that no image plug-in
// is loaded to guess its kind; a file of another kind under that name is still read by
// guessing. A null image when it cannot be read.
QImage read_picture(const QString& path);

// A picture file for a screen with the given device pixel ratio: on a display scaled above
// 100% the file's "@2x" twin (PeopleAtDinner@2x.png) where there is one, else the file itself.
// A null image when neither can be read.
QImage read_picture_for_screen(const std::filesystem::path& file, qreal device_pixel_ratio);

// A picture scaled to a size in the window's own (logical) pixels, with as many device pixels
// as the screen has for them, so it stays sharp on a display scaled to 200%. Like every picture
// of the program, it ignores the picture's own proportions.
QPixmap picture_for_screen(const QImage& picture, QSize logical_size, qreal device_pixel_ratio);
