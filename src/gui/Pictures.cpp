#include "gui/Pictures.h"

#include <QHash>

// The pictures live in a resource of a static library; it must be registered
// before the first look-up, since nothing else refers to it.
static void registerPictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace gui {

QImage loadPicture(const QString& name)
{
    registerPictures();
    static QHash<QString, QImage> cache;
    if (name.isEmpty())
        return {};
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return it.value();
    QImage image(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"), "PNG");
    cache.insert(name, image);
    return image;
}

} // namespace gui
