#include "icon.h"

#include "resource_types.h"

#include <QImage>

#include <map>
#include <memory>

HICON LoadIconResource(int id)
{
    static std::map<int, std::unique_ptr<PlatformIcon>> loaded;
    std::unique_ptr<PlatformIcon>& icon = loaded[id];
    if (!icon) {
        const IconResource* resource = FindIconResource(id);
        if (!resource)
            return nullptr;
        const QImage image = QImage::fromData(resource->data, static_cast<int>(resource->size), "ICO");
        if (image.isNull())
            return nullptr;
        icon = std::make_unique<PlatformIcon>();
        icon->pixmap = QPixmap::fromImage(image);
        icon->icon = QIcon(icon->pixmap);
    }
    return icon.get();
}
