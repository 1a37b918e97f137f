#include "icon.h"

#include "resource_types.h"

#include <QImage>

#include <cstdint>
#include <map>
#include <memory>

namespace {

std::uint32_t ReadLittleEndian(const unsigned char* bytes, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Qt reads the colours of an icon but not the transparency mask of images
// with fewer than 32 bits a pixel; this applies the mask of the file's first
// image: one bit a pixel, rows bottom up and padded to 32 bits, set where the
// icon is transparent.
QImage WithTransparency(const QImage& image, const unsigned char* file, std::size_t size)
{
    const std::size_t entry = 6;
    if (size < entry + 16)
        return image;
    const std::size_t header = ReadLittleEndian(file + entry + 12, 4);
    if (header + 40 > size)
        return image;
    const int width = static_cast<int>(ReadLittleEndian(file + header + 4, 4));
    const int height = static_cast<int>(ReadLittleEndian(file + header + 8, 4)) / 2;
    const int bits = static_cast<int>(ReadLittleEndian(file + header + 14, 2));
    if (bits >= 32 || bits <= 0 || width != image.width() || height != image.height() || width <= 0 || height <= 0)
        return image;
    const std::size_t colours = bits <= 8 ? (std::size_t{1} << bits) * 4 : 0;
    const std::size_t colourRow = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t mask = header + 40 + colours + colourRow * height;
    if (mask + maskRow * height > size)
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = file + mask + maskRow * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            if (row[x / 8] & (0x80 >> (x % 8)))
                result.setPixel(x, y, 0);
        }
    }
    return result;
}

} // namespace

HICON LoadIconResource(int id)
{
    // Never destroyed: pixmaps must not outlive the application object,
    // which exit() leaves standing.
    static auto* loaded = new std::map<int, std::unique_ptr<PlatformIcon>>();
    std::unique_ptr<PlatformIcon>& icon = (*loaded)[id];
    if (!icon) {
        const IconResource* resource = FindIconResource(id);
        if (!resource)
            return nullptr;
        const QImage image = WithTransparency(
            QImage::fromData(resource->data, static_cast<int>(resource->size), "ICO"), resource->data, resource->size);
        if (image.isNull())
            return nullptr;
        icon = std::make_unique<PlatformIcon>();
        icon->pixmap = QPixmap::fromImage(image);
        icon->icon = QIcon(icon->pixmap);
    }
    return icon.get();
}
