/*
 * Loads picture files and scales them to a screen's pixel density. Failure to read is passed on as
 * a null image, so callers check isNull().
 */
#include "ui/picture.h"

#include "app/text.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

QImage read_picture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader named_kind(&file, QFileInfo(path).suffix().toLower().toLatin1());
    named_kind.setAutoDetectImageFormat(false);
    const QImage picture = named_kind.read();
    // The first attempt may have moved the file position, so the second, which guesses from the
    // content, needs the rewind.
    if (!picture.isNull() || !file.seek(0))
        return picture;
    return QImageReader(&file).read();
}

QImage read_picture_for_screen(const std::filesystem::path& file, qreal device_pixel_ratio)
{
    if (device_pixel_ratio > 1) {
        std::filesystem::path twin = file;
        twin.replace_filename(file.stem().u16string() + u"@2x" + file.extension().u16string());
        const QImage large = read_picture(path_text(twin));
        if (!large.isNull())
            return large;
    }
    return read_picture(path_text(file));
}

QPixmap picture_for_screen(const QImage& picture, QSize logical_size, qreal device_pixel_ratio)
{
    // At ratio 2 a logical 100 x 50 becomes 200 x 100 pixels; the ratio set below makes it draw at
    // 100 x 50 again.
    QPixmap pixmap = QPixmap::fromImage(
        picture.scaled(logical_size * device_pixel_ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    return pixmap;
}
