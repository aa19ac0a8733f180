#pragma once

#include <QImage>
#include <QString>

namespace gui {

// A picture compiled into the program, by its name (":/pictures/<name>.png"),
// decoded from PNG. A null image when there is no such picture.
QImage loadPicture(const QString& name);

} // namespace gui
