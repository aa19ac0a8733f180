// The plugin list as the window draws it: a disabled plugin's row in grey, an
// enabled one in black, through the list's cell colours. With
// LAUNCHER_SHOTS_DIR set the drawn list is saved there.
#include "support/MainWindowFixture.h"

#include "core/ProgramFolder.h"
#include "files/ModuleList.h"
#include "gui/ListViewColours.h"
#include "gui/widgets/ListView.h"

#include <QDir>
#include <QImage>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace {

class PluginListColoursTest : public MainWindowFixture {};

// The darkest pixel of a row's cells: the text, drawn in the cell's colour.
QColor darkestIn(const QImage& image, const QRect& rect)
{
    QColor darkest(Qt::white);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    return darkest;
}

TEST_F(PluginListColoursTest, ADisabledPluginIsDrawnInGrey)
{
    const QString plugins = programDir.filePath(u"server/plugins"_s);
    ASSERT_TRUE(QDir().mkpath(plugins));
    for (const QString& name : {u"EssentialsX.jar"_s, u"WorldEdit.jar.ban"_s, u"领地插件.jar"_s}) {
        QFile f(plugins + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jar");
    }
    writeConfig("[Window]\nFirsttime=false\n");
    gui::Form& f = start();
    gui::ListView* list = f.list(u"超级列表框_插件列表"_s);
    ListViewColours& colours = *Globals()->pluginListColours;
    ASSERT_EQ(colours.list(), list);

    // The rows as the plugin list fills them, each cell coloured for its row.
    list->clearRows();
    const ModuleListing listing = ListModules(kPluginList, ServerFolder());
    ASSERT_EQ(listing.rows.size(), 3);
    for (const ModuleRow& m : listing.rows) {
        const int row = list->addRow(m.name);
        list->setCell(row, 1, m.sizeText);
        list->setCell(row, 2, m.installTime);
        list->setCell(row, 3, ModuleStatusText(m.disabled));
        for (int column = 0; column < list->columnCount(); ++column)
            colours.SetCellColour(row, column, ModuleRowTextColour(m.disabled), kRowBackgroundColour);
    }
    list->clearSelection();
    list->setCurrentItem(nullptr);
    list->resize(560, 160);

    const QImage image = list->viewport()->grab().toImage();
    if (const QByteArray dir = qgetenv("LAUNCHER_SHOTS_DIR"); !dir.isEmpty())
        list->grab().save(QString::fromLocal8Bit(dir) + u"/ui-desktop-plugin-list.png"_s);
    for (int row = 0; row < list->rowCount(); ++row) {
        const bool disabled = list->cell(row, 0).endsWith(u".ban"_s);
        QRect cells = list->visualItemRect(list->topLevelItem(row));
        cells.setWidth(qMin(cells.width(), image.width()));
        const QColor text = darkestIn(image, cells.intersected(image.rect()));
        SCOPED_TRACE(list->cell(row, 0).toStdString());
        if (disabled) {
            // Grey text: nothing darker than the grey, and the grey is there.
            EXPECT_GE(text.lightness(), 0x70);
            EXPECT_LE(text.lightness(), 0x90);
        } else {
            EXPECT_LT(text.lightness(), 0x40);
        }
    }
}

} // namespace
