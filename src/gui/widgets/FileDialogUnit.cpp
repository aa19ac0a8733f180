#include "gui/widgets/FileDialogUnit.h"

#include "gui/Interaction.h"

#include <QWidget>

namespace gui {

FileDialogUnit::FileDialogUnit(QWidget* owner) : QObject(owner), owner_(owner) {}

QString FileDialogUnit::chooseFile()
{
    FileRequest req;
    req.owner = owner_ ? owner_->window() : nullptr;
    req.title = title;
    req.filter = filter;
    req.folder = folder;
    req.multiple = false;
    const QStringList files = chooseOpenFiles(req);
    return files.isEmpty() ? QString() : files.first();
}

} // namespace gui
