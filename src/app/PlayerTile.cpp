#include "app/PlayerTile.h"

#include "app/DashboardCounts.h"
#include "app/Launcher.h"
#include "gui/Form.h"
#include "gui/widgets/ListView.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void RefreshPlayerTile()
{
    gui::Form* f = app::mainForm();
    if (!f)
        return;
    const int players = f->list(u"超级列表框_玩家列表"_s)->rowCount();
    f->label(u"透明标签_仪表盘玩家数据"_s)->setText(PlayersTileText(players, f->edit(u"编辑框_游戏玩家上限"_s)->text()));
}
