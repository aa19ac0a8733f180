/*
 * Applies a view that was already decided elsewhere: it switches the inner tab, fits the caption
 * and sets the weight of the three links.
 */
#include "app/FileManagerView.h"

#include "files/ModuleList.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "gui/ShownText.h"
#include "gui/widgets/Hyperlink.h"
#include "gui/widgets/TabControl.h"

namespace {

// font() yields a copy or const reference, so the changed font has to be set again.
void setBold(gui::Hyperlink* link, bool bold)
{
    QFont font = link->font();
    font.setBold(bold);
    link->setFont(font);
}

} // namespace

void ShowFileManagerView(gui::Form& form, const FileManagerView& view)
{
    form[forms::kFileTabs]->setCurrentIndex(view.page);
    gui::showFittedText(form[forms::kFileManagerTitle], view.caption);
    setBold(form[forms::kPluginsPageLink], view.pluginLinkBold);
    setBold(form[forms::kModsPageLink], view.modLinkBold);
    setBold(form[forms::kTreePageLink], view.treeLinkBold);
}
