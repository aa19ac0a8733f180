#include "gui/Fonts.h"

#include <QStringList>

namespace gui {

namespace {
int pixelsForPoints(int points)
{
    return (points * 96 + 36) / 72;
}
} // namespace

void installFontSubstitution()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QFont::insertSubstitution(QString::fromUtf8(kDefinitionFace), QString::fromUtf8(kCjkFace));
    QFont::insertSubstitution(QStringLiteral(u"宋体"), QString::fromUtf8(kCjkFace));
}

QFont makeFont(const QString& face, int pointSize, bool bold)
{
    QFont f;
    QString family = face.isEmpty() ? QString::fromUtf8(kCjkFace) : face;
    if (family == QString::fromUtf8(kDefinitionFace))
        family = QString::fromUtf8(kCjkFace);
    f.setFamilies(QStringList{family, QString::fromUtf8(kCjkFace)});
    f.setPixelSize(pixelsForPoints(pointSize > 0 ? pointSize : 9));
    f.setBold(bold);
    return f;
}

QFont makeFont(const FontDef& def, const QFont& base)
{
    if (!*def.face && def.pointSize == 0 && !def.bold)
        return base;
    QFont f = base;
    if (*def.face) {
        QString family = QString::fromUtf8(def.face);
        if (family == QString::fromUtf8(kDefinitionFace))
            family = QString::fromUtf8(kCjkFace);
        f.setFamilies(QStringList{family, QString::fromUtf8(kCjkFace)});
    }
    if (def.pointSize > 0)
        f.setPixelSize(pixelsForPoints(def.pointSize));
    f.setBold(def.bold);
    return f;
}

QFont defaultUiFont()
{
    return makeFont(QString::fromUtf8(kCjkFace), 9);
}

} // namespace gui
