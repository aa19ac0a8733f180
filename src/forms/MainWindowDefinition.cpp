// The main window as data: the nine pages of the main tab control, the status
// bar, the timers, the file dialog and the six hidden pop-up menus. Parents come
// before their children, since the window resolves parents by name while it is
// built. Places are relative to the parent; a page covers its whole tab control,
// tab strip included.
#include "forms/MainWindowUnits.h"
#include "web/MakerAddresses.h"
#include "forms/WindowDefinitions.h"
#include "gui/UnitEvent.h"

namespace forms {

namespace {

using gui::ColumnDef;
using gui::defineUnit;
using gui::FontDef;
using gui::UnitDef;
using K = gui::UnitKind;
using Units = std::vector<UnitDef>;

constexpr const char* kFace = "微软雅黑";
// Parents are given by name, so these two strings tie the units of the pages to their tab control.
// They are read from the refs, so a renamed ref carries its children along.
constexpr const char* kTabs = kMainTabs.name;
constexpr const char* kFilePages = kFileTabs.name;

// Each value is the number written into a unit's page field and must match the position of that
// page's caption in the items of kMainTabs: Properties is 2 and "配置文件" stands at index 2.
// Inserting a page in one list but not in the other puts the units of the later pages on the wrong
// tab.
enum Page { Dashboard, Console, Properties, Files, Tasks, Toolbox, Settings, Resources, About };
// The same rule holds for kFileTabs: Tree is 2 and "结构图" is the third item there. Both are plain
// enums, so the values convert to int without a cast, but their names share one scope and may not
// repeat.
enum FilePage { Plugins, Mods, Tree, Empty };

const FontDef kTitleFont{kFace, 12, true};
const FontDef kTileHeadFont{kFace, 9, false};
const FontDef kTileValueFont{kFace, 12, true};
const FontDef kNoteFont{kFace, 9, false};
const FontDef kBoldFont{kFace, 9, true};
const FontDef kAboutFont{kFace, 12, false};

// Colours are written blue, green, red from the high byte down, the reverse of the usual web
// order. 0xF6823B is blue F6, green 82, red 3B, so #3B82F6 on a web page; with the bytes swapped
// the strip would be orange.
constexpr int kAccent = 0xF6823B;     // blue strip before each page title
constexpr int kTitleText = 0x37291F;  // near-black titles
constexpr int kGreyText = 0x80726B;   // headings and notes
constexpr int kDarkText = 0x271811;   // tile values
constexpr int kHintText = 0x808080;   // the grey hint of the console input
constexpr int kRuleText = 0xB8B0A8;   // separator bars and dashed rules
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;

// A title strip: the accent bar and the page's title beside it.
UnitDef titleBar(const char* name, int page)
{
    return {.name = name, .kind = K::PictureBox, .parent = kTabs, .page = page,
            .x = 1, .y = 36, .w = 4, .h = 26, .backColour = kAccent};
}

// The width matters on pages with more units in the title row. With the default of 300 the label
// ends at x 314. The dashboard passes 92 and ends at 106, just before the slogan at 108; the task
// page passes 240 and ends at 254, before the label at 266; the file page passes 418 and ends at
// 432, before the box at 476.
UnitDef titleLabel(const char* name, int page, const char* caption, int width = 300)
{
    return {.name = name, .kind = K::TransparentLabel, .parent = kTabs, .page = page,
            .x = 14, .y = 36, .w = width, .h = 26, .caption = caption,
            .font = kTitleFont, .textColour = kTitleText};
}

UnitDef titleLabel(gui::TransparentLabelRef ref, int page, const char* caption, int width = 300)
{
    return defineUnit(ref, titleLabel(ref.name, page, caption, width));
}

// A tile is a picture box that serves as the parent of everything on it. The tiles stand in a grid
// of four by two: x is 10, 214, 418 or 622 and y is 76 or 164, so at 196 by 80 there are 8 pixels
// between neighbours both ways. The last column ends at 818, as does the tip strip below.
UnitDef tile(const char* name, int x, int y, const char* picture)
{
    return {.name = name, .kind = K::PictureBox, .parent = kTabs, .page = Dashboard,
            .x = x, .y = y, .w = 196, .h = 80, .picture = picture};
}

// Coordinates count from the tile's corner, since the tile is the parent and must be listed first.
// With 8 pixels above it the 64 pixel icon stands in the middle of the tile's height of 80, and it
// ends at x 72, clear of the text that starts at 78.
UnitDef tileIcon(const char* name, const char* tileName, const char* picture)
{
    return {.name = name, .kind = K::PictureBox, .parent = tileName,
            .x = 8, .y = 8, .w = 64, .h = 64, .picture = picture};
}

// The default width runs from 78 to 190, inside the tile's 196. Tiles with small buttons beside
// the heading pass less: the address tile 54, ending at 132 before the copy button at 134, and the
// software tile 82, ending at 160 before the change log button at 162.
UnitDef tileHeading(const char* name, const char* tileName, const char* caption, int width = 112)
{
    return {.name = name, .kind = K::TransparentLabel, .parent = tileName,
            .x = 78, .y = 12, .w = width, .h = 20, .caption = caption,
            .font = kTileHeadFont, .textColour = kGreyText};
}

// Has the same rectangle as tileLink, so one tile can hold a value and a link of which one is
// shown: in the software tile the value starts visible and the update link hidden. If one of the
// two is moved, the other has to move along.
UnitDef tileValue(const char* name, const char* tileName, const char* caption)
{
    return {.name = name, .kind = K::TransparentLabel, .parent = tileName,
            .x = 78, .y = 40, .w = 112, .h = 26, .caption = caption,
            .font = kTileValueFont, .textColour = kDarkText};
}

UnitDef tileValue(gui::TransparentLabelRef ref, const char* tileName, const char* caption)
{
    return defineUnit(ref, tileValue(ref.name, tileName, caption));
}

// A link in the place of the tile's value. It is used in two ways: the help tile gives a target
// address and no events, while the address and update links give an event for a handler instead.
// events is taken by value and moved on, so the list is not copied again on its way to the unit.
UnitDef tileLink(const char* name, const char* tileName, const char* caption, const char* target,
                 std::vector<int> events, bool visible = true)
{
    return {.name = name, .kind = K::Hyperlink, .parent = tileName,
            .x = 78, .y = 40, .w = 112, .h = 26, .caption = caption, .target = target,
            .visible = visible, .font = kTileValueFont, .events = std::move(events)};
}

UnitDef tileLink(gui::LinkRef ref, const char* tileName, const char* caption, const char* target,
                 std::vector<int> events, bool visible = true)
{
    return defineUnit(ref, tileLink(ref.name, tileName, caption, target, std::move(events), visible));
}

// The server.properties editors stand in five columns of five rows, each below
// its caption, filled column by column.
constexpr int kPropColumnX[] = {20, 183, 346, 509, 674};
// The first step down is 64 and the others are 66. An editor starts 34 below its caption's y, so
// the caption's 32 pixels end 2 above it; in the last row an edit box runs from 362 to 387.
constexpr int kPropRowY[] = {66, 130, 196, 262, 328};

// cell / 5 picks the column and cell % 5 the row: cell 13 gives column 2 and row 3, so x is 346
// and y is 262. The range is 0 to 24; other numbers would read outside the two arrays of five. The
// editor that belongs to the caption gets the same number.
UnitDef propCaption(const char* name, int cell, const char* caption)
{
    return {.name = name, .kind = K::TransparentLabel, .parent = kTabs, .page = Properties,
            .x = kPropColumnX[cell / 5], .y = kPropRowY[cell % 5], .w = 136, .h = 32, .caption = caption};
}

// Stands 8 to the right of its caption's x and 34 below its y: cell 13 puts the box at 354, 296.
// selected is -1, so no choice is shown at first, unlike the combos elsewhere in this window that
// begin on entry 0. name and kind are left out because the ref given to defineUnit stands for
// them.
UnitDef propCombo(gui::ComboRef ref, int cell, std::vector<const char*> items)
{
    return defineUnit(ref, {.parent = kTabs, .page = Properties,
                            .x = kPropColumnX[cell / 5] + 8, .y = kPropRowY[cell % 5] + 34, .w = 120, .h = 20,
                            .items = std::move(items), .selected = -1, .events = {0}});
}

UnitDef propEdit(gui::EditRef ref, int cell)
{
    return defineUnit(ref, {.parent = kTabs, .page = Properties,
                            .x = kPropColumnX[cell / 5] + 8, .y = kPropRowY[cell % 5] + 34, .w = 120, .h = 25,
                            .events = {0}});
}

UnitDef propDigitsEdit(gui::EditRef ref, int cell)
{
    UnitDef def = propEdit(ref, cell);
    // propEdit sets no flags, so this plain assignment drops nothing. If propEdit ever gets a flag
    // of its own, the two have to be combined here.
    def.flags = gui::DigitsOnly;
    return def;
}

// A format button of the style-code group, in a row left to right.
UnitDef styleFormatButton(int index, const char* caption)
{
    // The row starts after the prefix button, which ends at 108. With a step of 47 and a width of
    // 44 there are 3 pixels between buttons; index 5 stands at 347 and ends at 391, inside the
    // group's 400, so a seventh would not fit. index also picks the ref from kStyleFormatButtons
    // and must lie within it. The parent is a literal that has to match the group box in
    // toolboxPage().
    return defineUnit(kStyleFormatButtons[index], {.parent = "分组框8", .x = 112 + 47 * index, .y = 47, .w = 44,
                                                   .h = 28, .caption = caption, .events = {0}});
}

// A colour swatch of the style-code group: its code character on its colour,
// copied when the left button is released over it.
UnitDef swatch(int index, const char* code, int colour, int text)
{
    // Index 13, the last one used, gives x = 13 + 27 * 13 = 364 and ends at 388 of the group's
    // 400. colour has the same blue, green, red order as the constants above: code c is 0x5555FF,
    // a light red. text is the colour of the code character, white on codes 1 to 9 and black on a
    // to e.
    return defineUnit(kStyleSwatches[index], {.parent = "分组框8",
                      .x = 13 + 27 * index, .y = 105, .w = 24, .h = 24, .caption = code,
                      .font = kBoldFont, .textColour = text, .backColour = colour, .flags = gui::HandCursor,
                      .events = {gui::ev::LeftUp}});
}

// A head has neither parent nor name; its caption is the key by which the items name it as their
// parent. Two heads must therefore not share a caption, and a caption typed anew in an item would
// have to match exactly, which is why callers pass the one from the PopupRef.
UnitDef popupHead(const char* caption)
{
    return {.kind = K::MenuItem, .caption = caption, .visible = false};
}

UnitDef popupHead(gui::PopupRef popup)
{
    return popupHead(popup.caption);
}

// popup is the caption of the head, not a unit name. Items are listed in menus() in the order in
// which they are to appear, and enabled is just the state an item is defined with.
UnitDef menuItem(const char* popup, const char* caption, bool enabled = true)
{
    return {.kind = K::MenuItem, .parent = popup, .caption = caption, .enabled = enabled, .events = {0}};
}

UnitDef menuItem(gui::MenuItemRef item, bool enabled = true)
{
    return menuItem(item.popup.caption, item.caption, enabled);
}

UnitDef menuSeparator(const char* popup)
{
    return {.kind = K::MenuItem, .parent = popup, .caption = "-"};
}

// more is taken by value, so a page's temporary list is moved in and its units are then moved on
// one by one in their old order. That order is relied on: a group box has to stay ahead of the
// units that name it.
void append(Units& out, Units more)
{
    for (UnitDef& u : more)
        out.push_back(std::move(u));
}

// kMainTabs is the parent of the page units, directly or through tiles, groups and the inner tab
// control, so this list goes first in build(). Its captions stand in the order of the Page enum.
// The usage timer is the one defined with a period other than 0. The CPU and RAM texts of the
// status bar are starting texts, not measured values.
Units windowUnits()
{
    return {
        defineUnit(kTaskTimer, {.x = 824, .y = 0, .period = 0, .events = {0}}),
        defineUnit(kRestartTimer, {.x = 776, .y = 0, .period = 0, .events = {0}}),
        defineUnit(kUsageTimer, {.x = 800, .y = 0, .period = 2000, .events = {0}}),
        defineUnit(kFileDialog, {.x = 752, .y = 0}),
        defineUnit(kStatusBar, {.x = 0, .y = 391, .w = 674, .h = 20,
         .items = {"Tips:", "欢迎使用 Velmoor 开服器，祝您开服愉快！", "CPU:100%", "RAM:100%"}}),
        defineUnit(kMainTabs, {.x = 8, .y = 8, .w = 830, .h = 410,
         .items = {"仪表盘", "控制面板", "配置文件", "文件管理", "计划任务", "工具箱", "本体设置", "资源广场",
                   "关于软件"},
         .events = {2}}),
    };
}

// Each tile is written out as picture, icon, heading and value, with the picture first because the
// rest name it as parent. The address label with its two buttons and the update link with its log
// button begin hidden. The address label lies over the link to fetch it, and the update link over
// the version text, so in both tiles one has to be hidden when the other is shown.
Units dashboardPage()
{
    return {
        titleBar("图片框1", Dashboard),
        titleLabel("透明标签60", Dashboard, "信息速览 |", 92),
        defineUnit(kSloganLabel, {.parent = kTabs, .page = Dashboard,
         .x = 108, .y = 36, .w = 684, .h = 26, .caption = "你好中国!", .font = {kFace, 10, false},
         .textColour = kGreyText}),

        tile("图片框6", 10, 76, "tile_players"),
        tileIcon("图片框8", "图片框6", "icon_players"),
        tileHeading("透明标签28", "图片框6", "玩家(在线/总共)"),
        tileValue(kPlayersTileLabel, "图片框6", "0/0"),

        tile("图片框20", 214, 76, "tile_version"),
        tileIcon("图片框21", "图片框20", "icon_version"),
        tileHeading("透明标签37", "图片框20", "服务端版本"),
        tileValue(kServerVersionLabel, "图片框20", "等待启动中"),

        tile("图片框15", 418, 76, "tile_plugins"),
        tileIcon("图片框17", "图片框15", "icon_plugins"),
        tileHeading("透明标签32", "图片框15", "插件|模组(启/禁)"),
        tileValue(kModulesTileLabel, "图片框15", "0/0"),

        tile("图片框7", 622, 76, "tile_tasks"),
        tileIcon("图片框9", "图片框7", "icon_tasks"),
        tileHeading("透明标签34", "图片框7", "计划任务(启/暂)"),
        tileValue(kTasksTileLabel, "图片框7", "0/0"),

        tile("图片框14", 10, 164, "tile_crash"),
        tileIcon("图片框16", "图片框14", "icon_crash"),
        tileHeading("透明标签30", "图片框14", "崩溃重启"),
        tileValue(kCrashRestartLabel, "图片框14", "未启用功能"),

        // The address tile: the link until an address is known, then the
        // address with its copy and refresh buttons.
        tile("图片框18", 214, 164, "tile_ip"),
        tileIcon("图片框19", "图片框18", "icon_ip"),
        tileHeading("透明标签35", "图片框18", "IP地址", 54),
        tileLink(kGetAddressLink, "图片框18", "立即获取", "", {-1}),
        defineUnit(kAddressLabel, {.parent = "图片框18",
         .x = 78, .y = 41, .w = 116, .h = 26, .caption = "255.255.255.255", .visible = false,
         .font = {kFace, 11, true}, .textColour = kDarkText}),
        defineUnit(kCopyAddressButton, {.parent = "图片框18",
         .x = 134, .y = 17, .w = 18, .h = 18, .visible = false,
         .picture = "ipcopy_normal", .pictureHot = "ipcopy_hot", .picturePressed = "ipcopy_pressed", .events = {0}}),
        defineUnit(kRefreshAddressButton, {.parent = "图片框18",
         .x = 162, .y = 17, .w = 18, .h = 18, .visible = false,
         .picture = "iprefresh_normal", .pictureHot = "iprefresh_hot", .picturePressed = "iprefresh_pressed",
         .events = {0}}),

        tile("图片框12", 418, 164, "tile_help"),
        tileIcon("图片框13", "图片框12", "icon_help"),
        tileHeading("透明标签33", "图片框12", "帮助文档"),
        tileLink("超级链接框_帮助文档", "图片框12", "立即查看", maker::kDocsPage, {}),

        // The version tile: the download link takes the value's place when an
        // update exists.
        tile("图片框10", 622, 164, "tile_software"),
        tileIcon("图片框11", "图片框10", "icon_software"),
        tileHeading("透明标签31", "图片框10", "软件版本", 82),
        tileValue(kVersionTileLabel, "图片框10", "暂无更新"),
        tileLink(kUpdateLink, "图片框10", "下载更新", "", {-1}, false),
        defineUnit(kUpdateLogButton, {.parent = "图片框10",
         .x = 162, .y = 17, .w = 18, .h = 18, .visible = false,
         .picture = "changelog_normal", .pictureHot = "changelog_hot", .picturePressed = "changelog_pressed",
         .events = {0}}),

        defineUnit(kTipBackground, {.parent = kTabs, .page = Dashboard,
         .x = 10, .y = 266, .w = 808, .h = 100, .picture = "tip_background"}),
        defineUnit(kTipLine, {.parent = kTipBackground.name,
         .x = 2, .y = 30, .w = 804, .h = 32, .caption = "[点击打开] 遇到问题不如先看看官方帮助文档,这会起到作用",
         .font = {kFace, 10, false}}),
        {.name = "透明标签48", .kind = K::TransparentLabel, .parent = kTipBackground.name,
         .x = 4, .y = 70, .w = 60, .h = 24, .caption = "小贴士", .font = kNoteFont, .textColour = kGreyText},
        // The badge sits on the tip's upper edge, so it comes after the tip.
        {.name = "图片框25", .kind = K::PictureBox, .parent = kTabs, .page = Dashboard,
         .x = 398, .y = 251, .w = 32, .h = 32, .picture = "dashboard_badge"},
        defineUnit(kNoticeLine, {.parent = kTabs, .page = Dashboard,
         .x = 4, .y = 374, .w = 822, .h = 24, .caption = "略略略", .flags = gui::AlignCentre}),
    };
}

// The player list is hidden at first and lies on the right 180 pixels of the console box, both
// ending at x 827; it is listed after the box so that it comes out on top. The stop button starts
// disabled, as kTrayStopItem does in the tray menu, so the two agree before a server runs. The
// last quick command is a help entry and not a command, and the send box starts with a grey hint
// as its text, which is not input.
Units consolePage()
{
    return {
        titleBar("图片框2", Console),
        titleLabel("透明标签4", Console, "服务器控制台"),
        defineUnit(kServerStatusLabel, {.parent = kTabs, .page = Console,
         .x = 720, .y = 34, .w = 96, .h = 24, .caption = "[Waiting]", .font = {kFace, 10, true},
         .textColour = kGreyText, .flags = gui::AlignRight}),
        defineUnit(kConsoleBox, {.parent = kTabs, .page = Console,
         .x = 4, .y = 70, .w = 823, .h = 258, .events = {0}}),
        defineUnit(kPlayerList, {.parent = kTabs, .page = Console,
         .x = 647, .y = 70, .w = 180, .h = 258, .columns = {{"玩家名 (右键管理)", 150}}, .visible = false,
         .flags = gui::GridLines, .events = {5}}),
        defineUnit(kQuickCommandCombo, {.parent = kTabs, .page = Console,
         .x = 10, .y = 336, .w = 120, .h = 20,
         .items = {"/", "say", "kill", "effect", "whitelist", "broadcast", "gamemode", "如何自定义快捷命令"},
         .selected = 0, .events = {0}}),
        defineUnit(kSendBox, {.parent = kTabs, .page = Console,
         .x = 138, .y = 336, .w = 583, .h = 25, .caption = "(输入内容到后台，回车发送。↑ ↓ 键可以选择已发送命令)",
         .textColour = kHintText, .events = {-9, -10, -7, -8}}),
        defineUnit(kSendCommandButton, {.parent = kTabs, .page = Console,
         .x = 728, .y = 335, .w = 92, .h = 27, .caption = "发送 (Enter)", .events = {0}}),
        defineUnit(kStartButton, {.parent = kTabs, .page = Console,
         .x = 9, .y = 369, .w = 122, .h = 30, .caption = "开启服务器", .events = {0}}),
        defineUnit(kStopButton, {.parent = kTabs, .page = Console,
         .x = 138, .y = 369, .w = 122, .h = 30, .caption = "关闭服务器", .enabled = false, .events = {0}}),
        defineUnit(kRestartButton, {.parent = kTabs, .page = Console,
         .x = 267, .y = 369, .w = 122, .h = 30, .caption = "重启服务器", .events = {0}}),
        defineUnit(kForceStopButton, {.parent = kTabs, .page = Console,
         .x = 396, .y = 369, .w = 122, .h = 30, .caption = "强制关闭服务器", .events = {0}}),
        defineUnit(kColouringBox, {.parent = kTabs, .page = Console,
         .x = 526, .y = 373, .w = 68, .h = 24, .caption = "文本上色", .checked = true, .events = {0}}),
        defineUnit(kFollowScrollBox, {.parent = kTabs, .page = Console,
         .x = 602, .y = 373, .w = 68, .h = 24, .caption = "跟随滚动", .checked = true}),
        defineUnit(kPlayerListBox, {.parent = kTabs, .page = Console,
         .x = 678, .y = 373, .w = 68, .h = 24, .caption = "玩家列表", .events = {0}}),
        defineUnit(kCrashRestartBox, {.parent = kTabs, .page = Console,
         .x = 754, .y = 373, .w = 68, .h = 24, .caption = "崩溃重启", .events = {0}}),
    };
}

// A caption and its editor carry the same cell number, and both must change when an entry moves.
// Cells 0 to 14 are choices and 15 to 22 are edit boxes, of which only the server port at 16 is
// limited to digits. Cells 23 and 24 are not used as numbers, since the icon block takes their
// place.
Units propertiesPage()
{
    // The MOTD box is placed by hand at 680, 232 instead of the 682, 230 that cell 22 would give,
    // so its left edge is in line with the icon picture at 680. The icon buttons start as "添加" and
    // a disabled delete button, which is the state ServerIconState describes for a server without
    // an icon.
    return {
        titleBar("图片框3", Properties),
        titleLabel("透明标签1", Properties, "配置server.properties"),

        propCaption("透明标签5", 0, "服务器模式:"),
        propCombo(kGameModeCombo, 0, {"生存", "创造", "冒险", "观察者"}),
        propCaption("透明标签6", 1, "服务器难度:"),
        propCombo(kDifficultyCombo, 1, {"和平", "简单", "普通", "困难"}),
        propCaption("透明标签7", 2, "服务器地图:"),
        propCombo(kLevelTypeCombo, 2, {"默认", "超平坦", "巨型生物群系"}),
        propCaption("透明标签8", 3, "是否允许飞行:"),
        propCombo(kAllowFlightCombo, 3, {"允许", "禁止"}),
        propCaption("透明标签9", 4, "是否生成动物:"),
        propCombo(kSpawnAnimalsCombo, 4, {"生成", "禁止"}),

        propCaption("透明标签10", 5, "是否生成怪物:"),
        propCombo(kSpawnMonstersCombo, 5, {"生成", "禁止"}),
        propCaption("透明标签11", 6, "是否生成NPC:"),
        propCombo(kSpawnNpcsCombo, 6, {"生成", "禁止"}),
        propCaption("透明标签12", 7, "是否生成建筑:"),
        propCombo(kStructuresCombo, 7, {"生成", "禁止"}),
        propCaption("透明标签13", 8, "是否启用地狱:"),
        propCombo(kNetherCombo, 8, {"启用", "禁用"}),
        propCaption("透明标签14", 9, "是否启用PVP:"),
        propCombo(kPvpCombo, 9, {"启用", "禁用"}),

        propCaption("透明标签21", 10, "是否启用极限:"),
        propCombo(kHardcoreCombo, 10, {"启用", "禁用"}),
        propCaption("透明标签22", 11, "是否启用正版:"),
        propCombo(kOnlineModeCombo, 11, {"启用", "禁用"}),
        propCaption("透明标签23", 12, "是否启用白名单:"),
        propCombo(kWhiteListCombo, 12, {"启用", "禁用"}),
        propCaption("透明标签24", 13, "启用命令方块:"),
        propCombo(kCommandBlockCombo, 13, {"启用", "禁用"}),
        propCaption("透明标签25", 14, "启用成就显示:"),
        propCombo(kAchievementsCombo, 14, {"启用", "禁用"}),

        propCaption("透明标签2", 15, "服务器种子:"),
        propEdit(kSeedEdit, 15),
        propCaption("透明标签15", 16, "服务器端口:"),
        propDigitsEdit(kServerPortEdit, 16),
        propCaption("透明标签16", 17, "出生点保护:"),
        propEdit(kSpawnProtectionEdit, 17),
        propCaption("透明标签17", 18, "主世界名称:"),
        propEdit(kLevelNameEdit, 18),
        propCaption("透明标签18", 19, "主世界边界:"),
        propEdit(kWorldSizeEdit, 19),

        propCaption("透明标签19", 20, "游戏玩家上限:"),
        propEdit(kPlayerLimitEdit, 20),
        propCaption("透明标签20", 21, "天空高度上限:"),
        propEdit(kBuildHeightEdit, 21),
        propCaption("透明标签40", 22, "MOTD:"),
        defineUnit(kMotdEdit, {.parent = kTabs, .page = Properties, .x = 680, .y = 232, .w = 120, .h = 25,
                               .events = {0}}),

        // The server icon block fills the last column's two lower cells.
        {.name = "透明标签49", .kind = K::TransparentLabel, .parent = kTabs, .page = Properties,
         .x = 674, .y = 262, .w = 136, .h = 32, .caption = "服务器图标:"},
        defineUnit(kServerIconPicture, {.parent = kTabs, .page = Properties,
         .x = 680, .y = 296, .w = 64, .h = 64, .backColour = 0xF4F0ED}),
        defineUnit(kAddServerIconButton, {.parent = kTabs, .page = Properties,
         .x = 750, .y = 296, .w = 50, .h = 28, .caption = "添加", .events = {0}}),
        defineUnit(kDeleteServerIconButton, {.parent = kTabs, .page = Properties,
         .x = 750, .y = 332, .w = 50, .h = 28, .caption = "删除", .enabled = false, .events = {0}}),
        {.name = "透明标签50", .kind = K::TransparentLabel, .parent = kTabs, .page = Properties,
         .x = 672, .y = 362, .w = 150, .h = 20, .caption = "要求:.PNG 64x64大小", .font = kNoteFont,
         .textColour = kGreyText},
    };
}

// Two levels of pages meet here: units with kTabs and Files stand on the main page itself, those
// with kFilePages on one of the four inner pages. The inner tab control hides its tabs, so the
// user has no captions to click and the links in the title row take their place. It must be listed
// before the lists and the tree, which name it as parent.
Units filesPage()
{
    // The widths add up to 823, four less than the list's 827, so the columns fit without
    // scrolling sideways. The mod columns below differ only in their first heading.
    const std::vector<ColumnDef> pluginColumns = {
        {"插件名 (右键管理)", 380}, {"文件大小", 130}, {"安装时间", 190}, {"状态", 123}};
    const std::vector<ColumnDef> modColumns = {
        {"模组名 (右键管理)", 380}, {"文件大小", 130}, {"安装时间", 190}, {"状态", 123}};
    // The label with the two bars spans x 642 to 724 and lies under the plugin link at 648 to 712;
    // the spaces in its caption carry the second bar to the gap before the mod link at 724. It is
    // listed first so that it does not cover the link, and a change of its font or spaces moves
    // the bar.
    return {
        titleBar("图片框4", Files),
        titleLabel(kFileManagerTitle, Files, "文件管理 | 插件 [共0个插件]", 418),
        defineUnit(kTreeButtonsBox, {.parent = kTabs, .page = Files,
         .x = 476, .y = 38, .w = 80, .h = 24, .caption = "显示加减框", .events = {0}}),
        // The bars between the three view links, drawn behind them.
        {.name = "透明标签3", .kind = K::TransparentLabel, .parent = kTabs, .page = Files,
         .x = 642, .y = 34, .w = 82, .h = 28, .caption = "|                     |", .textColour = kRuleText},
        defineUnit(kTreePageLink, {.parent = kTabs, .page = Files,
         .x = 560, .y = 34, .w = 78, .h = 28, .caption = "目录结构图", .flags = gui::AlignCentre, .events = {-1}}),
        defineUnit(kPluginsPageLink, {.parent = kTabs, .page = Files,
         .x = 648, .y = 34, .w = 64, .h = 28, .caption = "插件列表", .flags = gui::AlignCentre, .events = {-1}}),
        defineUnit(kModsPageLink, {.parent = kTabs, .page = Files,
         .x = 724, .y = 34, .w = 64, .h = 28, .caption = "模组列表", .flags = gui::AlignCentre, .events = {-1}}),
        defineUnit(kRefreshFilesButton, {.parent = kTabs, .page = Files,
         .x = 796, .y = 40, .w = 18, .h = 18,
         .picture = "filerefresh_normal", .pictureHot = "filerefresh_hot", .picturePressed = "filerefresh_pressed",
         .events = {0}}),
        defineUnit(kFileTabs, {.parent = kTabs, .page = Files,
         .x = 1, .y = 68, .w = 826, .h = 340, .items = {"插件", "模组", "结构图", "无内容"},
         .flags = gui::TabsHidden}),

        defineUnit(kPluginList, {.parent = kFilePages, .page = Plugins,
         .x = 0, .y = 6, .w = 827, .h = 334, .columns = pluginColumns, .flags = gui::GridLines, .events = {5}}),
        defineUnit(kModList, {.parent = kFilePages, .page = Mods,
         .x = 0, .y = 6, .w = 827, .h = 334, .columns = modColumns, .flags = gui::GridLines, .events = {5}}),
        defineUnit(kDirectoryTree, {.parent = kFilePages, .page = Tree,
         .x = 0, .y = 6, .w = 827, .h = 334, .events = {6}}),

        {.name = "图片框_文件管理感叹号", .kind = K::PictureBox, .parent = kFilePages, .page = Empty,
         .x = 362, .y = 58, .w = 100, .h = 100, .picture = "empty_files"},
        {.name = "透明标签26", .kind = K::TransparentLabel, .parent = kFilePages, .page = Empty,
         .x = 8, .y = 178, .w = 808, .h = 32, .caption = "这里什么都没有,不妨添加几个?",
         .font = {kFace, 11, false}, .textColour = kGreyText, .flags = gui::AlignCentre},
        defineUnit(kInstallPluginsLink, {.parent = kFilePages, .page = Empty,
         .x = 280, .y = 230, .w = 80, .h = 24, .caption = "安装插件", .font = {kFace, 10, false},
         .flags = gui::AlignCentre, .events = {-1}}),
        defineUnit(kInstallModsLink, {.parent = kFilePages, .page = Empty,
         .x = 464, .y = 230, .w = 80, .h = 24, .caption = "安装模组", .font = {kFace, 10, false},
         .flags = gui::AlignCentre, .events = {-1}}),
    };
}

// The custom command box starts disabled because the kind selected first is "开启服务器" and only the
// last kind, "自定义命令", takes a text. The cancel button starts hidden and lies on the lower part of
// the add button: add covers y 348 to 401 and cancel 377 to 400, so with both in view the add
// button may be no more than 29 high.
Units tasksPage()
{
    // The three radios are one choice, of which the first is checked at the start. The list's
    // columns add up to 800 of its 826 pixels. In the period group the spaces in the single
    // caption carry the units to their places behind the boxes at 7, 75 and 141, so moving a box
    // or changing that font means fitting the spaces again.
    return {
        titleBar("图片框24", Tasks),
        titleLabel("透明标签55", Tasks, "计划任务 | [右键管理]", 240),
        {.name = "透明标签58", .kind = K::TransparentLabel, .parent = kTabs, .page = Tasks,
         .x = 266, .y = 38, .w = 116, .h = 24, .caption = "倒计时保存格式", .font = kBoldFont},
        defineUnit(kKeepPausedRadio, {.parent = kTabs, .page = Tasks,
         .x = 387, .y = 40, .w = 118, .h = 24, .caption = "暂停保留其余重置", .checked = true, .events = {0}}),
        {.name = "透明标签59", .kind = K::TransparentLabel, .parent = kTabs, .page = Tasks,
         .x = 505, .y = 39, .w = 8, .h = 24, .caption = "|", .textColour = kRuleText},
        defineUnit(kKeepAllRadio, {.parent = kTabs, .page = Tasks,
         .x = 515, .y = 40, .w = 150, .h = 24, .caption = "保留上次时间(暂停不变)", .events = {0}}),
        defineUnit(kResetAllRadio, {.parent = kTabs, .page = Tasks,
         .x = 674, .y = 40, .w = 140, .h = 24, .caption = "全部重新计时(含暂停)", .events = {0}}),
        defineUnit(kTaskList, {.parent = kTabs, .page = Tasks,
         .x = 1, .y = 72, .w = 826, .h = 264,
         .columns = {{"任务ID", 60}, {"循环周期(秒)", 100}, {"任务内容", 480}, {"倒计时(秒)", 100}, {"一次性", 60}},
         .flags = gui::GridLines, .events = {5}}),

        {.name = "分组框10", .kind = K::GroupBox, .parent = kTabs, .page = Tasks,
         .x = 8, .y = 341, .w = 154, .h = 60, .caption = "执行类型 "},
        defineUnit(kTaskKindCombo, {.parent = "分组框10",
         .x = 7, .y = 24, .w = 140, .h = 28, .caption = "开启服务器",
         .items = {"开启服务器", "关闭服务器", "重启服务器", "自定义命令"}, .selected = 0, .events = {0}}),
        // Sits on the group's upper edge, beside its caption.
        defineUnit(kOneTimeTaskBox, {.parent = "分组框10",
         .x = 64, .y = -3, .w = 80, .h = 24, .caption = "一次性任务"}),

        {.name = "分组框12", .kind = K::GroupBox, .parent = kTabs, .page = Tasks,
         .x = 168, .y = 341, .w = 332, .h = 60, .caption = "自定义命令类型"},
        {.name = "透明标签57", .kind = K::TransparentLabel, .parent = "分组框12",
         .x = 8, .y = 24, .w = 10, .h = 25, .caption = "/", .font = kBoldFont},
        defineUnit(kCustomCommandEdit, {.parent = "分组框12",
         .x = 19, .y = 24, .w = 304, .h = 25, .enabled = false}),

        {.name = "分组框11", .kind = K::GroupBox, .parent = kTabs, .page = Tasks,
         .x = 506, .y = 341, .w = 208, .h = 60, .caption = "循环周期"},
        defineUnit(kTaskHoursEdit, {.parent = "分组框11",
         .x = 7, .y = 24, .w = 26, .h = 25, .caption = "0"}),
        defineUnit(kTaskMinutesEdit, {.parent = "分组框11",
         .x = 75, .y = 24, .w = 26, .h = 25, .caption = "0"}),
        defineUnit(kTaskSecondsEdit, {.parent = "分组框11",
         .x = 141, .y = 24, .w = 26, .h = 25, .caption = "0"}),
        // One caption for the three boxes: each unit after its box.
        {.name = "透明标签56", .kind = K::TransparentLabel, .parent = "分组框11",
         .x = 40, .y = 24, .w = 160, .h = 25, .caption = "时            分             秒", .font = {kFace, 11, false}},

        defineUnit(kAddTaskButton, {.parent = kTabs, .page = Tasks,
         .x = 721, .y = 348, .w = 98, .h = 53, .caption = "添加任务", .events = {0}}),
        defineUnit(kCancelTaskEditButton, {.parent = kTabs, .page = Tasks,
         .x = 721, .y = 377, .w = 98, .h = 23, .caption = "取消修改", .visible = false, .events = {0}}),
    };
}

// Five group boxes in two columns, at x 10 and 418 and each 400 wide, hold the tools; the parent
// strings have to repeat the group names exactly. In the rule list the headings set in dashes are
// entries too and take up an index: entry 0 is a heading, the first rule is entry 1 and the first
// rule after the second heading is entry 12. Code that turns an index into a rule has to count
// them.
Units toolboxPage()
{
    // The rule switch and the number box have the same rectangle, and the switch is shown first.
    // Rules whose default is a number, such as 10, 24, 3 or 65536, need the number box and the
    // others the switch, so one must be hidden when the other is shown. The prefix button's "§"
    // repeats entry 0 of the prefix combo. The third prefix is six characters of text, a backslash
    // and u00A7, because the backslash is doubled in the source.
    return {
        titleBar("图片框23", Toolbox),
        titleLabel("透明标签41", Toolbox, "工具箱"),

        // Text converter.
        {.name = "分组框7", .kind = K::GroupBox, .parent = kTabs, .page = Toolbox,
         .x = 10, .y = 72, .w = 400, .h = 144, .caption = "编码转换"},
        {.name = "透明标签42", .kind = K::TransparentLabel, .parent = "分组框7",
         .x = 12, .y = 24, .w = 120, .h = 20, .caption = "原始内容:"},
        defineUnit(kConversionSourceEdit, {.parent = "分组框7", .x = 12, .y = 48, .w = 232, .h = 25}),
        {.name = "透明标签44", .kind = K::TransparentLabel, .parent = "分组框7",
         .x = 252, .y = 24, .w = 136, .h = 20, .caption = "编码类型:"},
        defineUnit(kConversionCombo, {.parent = "分组框7", .x = 252, .y = 48, .w = 136, .h = 25,
                                      .items = {"中文 转 Unicode", "Unicode 转 中文"}, .selected = 0}),
        {.name = "透明标签43", .kind = K::TransparentLabel, .parent = "分组框7",
         .x = 12, .y = 78, .w = 120, .h = 20, .caption = "转换结果:"},
        defineUnit(kConversionResultEdit, {.parent = "分组框7", .x = 12, .y = 102, .w = 232, .h = 25,
                                           .events = {0}}),
        defineUnit(kCopyConversionButton, {.parent = "分组框7", .x = 251, .y = 101, .w = 72, .h = 27,
                                           .caption = "复制结果", .enabled = false, .events = {0}}),
        defineUnit(kConvertButton, {.parent = "分组框7", .x = 329, .y = 101, .w = 60, .h = 27, .caption = "转换",
                                    .events = {0}}),

        // Style codes.
        {.name = "分组框8", .kind = K::GroupBox, .parent = kTabs, .page = Toolbox,
         .x = 418, .y = 72, .w = 400, .h = 144, .caption = "样式代码 (需要在中文输入法下复制不然乱码)"},
        {.name = "透明标签46", .kind = K::TransparentLabel, .parent = "分组框8",
         .x = 12, .y = 24, .w = 56, .h = 20, .caption = "前置:"},
        defineUnit(kStylePrefixCombo, {.parent = "分组框8", .x = 12, .y = 48, .w = 53, .h = 28,
                                       .items = {"§", "&", "\\u00A7"}, .selected = 0, .events = {0}}),
        {.name = "透明标签45", .kind = K::TransparentLabel, .parent = "分组框8",
         .x = 76, .y = 24, .w = 200, .h = 20, .caption = "字符(点击复制):"},
        defineUnit(kStylePrefixButton, {.parent = "分组框8", .x = 76, .y = 47, .w = 32, .h = 28, .caption = "§",
                                        .events = {0}}),
        styleFormatButton(0, "k 乱码"),
        styleFormatButton(1, "m 删除"),
        styleFormatButton(2, "l 加粗"),
        styleFormatButton(3, "n 下划"),
        styleFormatButton(4, "o 斜体"),
        styleFormatButton(5, "r 重置"),
        {.name = "透明标签47", .kind = K::TransparentLabel, .parent = "分组框8",
         .x = 12, .y = 80, .w = 376, .h = 22, .caption = "颜色(点击复制) [白色 f ][黑色 0 ]:"},
        swatch(0, "1", 0xAA0000, kWhite),
        swatch(1, "2", 0x00AA00, kWhite),
        swatch(2, "3", 0xAAAA00, kWhite),
        swatch(3, "4", 0x0000AA, kWhite),
        swatch(4, "5", 0xAA00AA, kWhite),
        swatch(5, "6", 0x00AAFF, kWhite),
        swatch(6, "7", 0xAAAAAA, kWhite),
        swatch(7, "8", 0x555555, kWhite),
        swatch(8, "9", 0xFF5555, kWhite),
        swatch(9, "a", 0x55FF55, kBlack),
        swatch(10, "b", 0xFFFF55, kBlack),
        swatch(11, "c", 0x5555FF, kBlack),
        swatch(12, "d", 0xFF55FF, kBlack),
        swatch(13, "e", 0x55FFFF, kBlack),

        // Game rules: the number box and the on/off box share one place.
        {.name = "分组框13", .kind = K::GroupBox, .parent = kTabs, .page = Toolbox,
         .x = 10, .y = 220, .w = 400, .h = 88, .caption = "游戏规则"},
        {.name = "透明标签61", .kind = K::TransparentLabel, .parent = "分组框13",
         .x = 12, .y = 24, .w = 376, .h = 20, .caption = "选择规则 ([加入版本] 规则介绍 : 默认值):     应用值:"},
        defineUnit(kGameRuleList, {.parent = "分组框13",
         .x = 12, .y = 48, .w = 232, .h = 25,
         .items = {"— 玩家相关 —",
                   "[1.9] 禁用鞘翅移动监测 : 关",
                   "[1.15] 立即重生 : 关",
                   "[1.12] 合成需要配方 : 关",
                   "[1.9] 溺水伤害 : 关",
                   "[1.15] 摔落伤害 : 关",
                   "[1.15] 火焰伤害 : 关",
                   "[1.4.2] 死亡保留物品栏 : 关",
                   "[1.6.1] 生命值自然恢复 : 开",
                   "[1.9] 重生点半径 : 10",
                   "[1.9] 允许旁观者生成地形 : 开",
                   "— 生物相关 —",
                   "[1.14.3] 禁用袭击 : 关",
                   "[1.11] 实体挤压上限 : 24",
                   "[1.4.2] 允许破坏性生物行为 : 开",
                   "— 生成相关 —",
                   "[1.15] 生成幻翼 : 开",
                   "[1.4.2] 生成动物 : 开",
                   "[1.15.2] 生成灾厄巡逻队 : 开",
                   "[1.15.2] 生成流浪商人 : 开",
                   "— 掉落相关 —",
                   "[1.8.1] 非生物实体掉落 : 开",
                   "[1.4.2] 生物战利品掉落 : 开",
                   "[1.4.2] 方块掉落 : 开",
                   "— 世界更新相关 —",
                   "[1.6.1] 游戏内时间流逝 : 开",
                   "[1.4.2] 火焰蔓延 : 开",
                   "[1.11] 天气更替 : 开",
                   "[1.8] 随机刻速率 : 3",
                   "— 聊天相关 —",
                   "[1.12] 进度通知 : 开",
                   "[1.4.2] 广播命令方块输出 : 开",
                   "[1.6.1] 通告管理员命令 : 开",
                   "[1.8] 发送命令反馈 : 开",
                   "[1.8] 显示死亡信息 : 开",
                   "— 杂项相关 —",
                   "[1.12] 命令连锁执行数量限制 : 65536",
                   "[未知] 简化调试信息 : 关"},
         .selected = 0, .events = {0}}),
        defineUnit(kGameRuleSwitch, {.parent = "分组框13",
         .x = 252, .y = 48, .w = 70, .h = 25, .items = {"开启", "关闭"}, .selected = 0}),
        defineUnit(kGameRuleNumberEdit, {.parent = "分组框13",
         .x = 252, .y = 48, .w = 70, .h = 25, .visible = false, .flags = gui::DigitsOnly}),
        defineUnit(kApplyGameRuleButton, {.parent = "分组框13",
         .x = 329, .y = 47, .w = 60, .h = 27, .caption = "应用", .events = {0}}),
        {.name = "超级链接框4", .kind = K::Hyperlink, .parent = "分组框13",
         .x = 57, .y = -3, .w = 64, .h = 20, .caption = "规则Wiki", .target = maker::kGameRuleWiki},

        // RCON.
        {.name = "分组框15", .kind = K::GroupBox, .parent = kTabs, .page = Toolbox,
         .x = 418, .y = 220, .w = 400, .h = 88, .caption = "RCON设置"},
        {.name = "透明标签65", .kind = K::TransparentLabel, .parent = "分组框15",
         .x = 6, .y = 24, .w = 390, .h = 20,
         .caption = "RCON端口:                RCON密码:                          RCON状态:", .font = {kFace, 11, false}},
        defineUnit(kRconPortEdit, {.parent = "分组框15",
         .x = 12, .y = 48, .w = 120, .h = 25, .flags = gui::DigitsOnly, .events = {0}}),
        defineUnit(kRconPasswordEdit, {.parent = "分组框15",
         .x = 140, .y = 48, .w = 108, .h = 25, .flags = gui::Password, .events = {0}}),
        defineUnit(kShowRconPasswordButton, {.parent = "分组框15",
         .x = 252, .y = 47, .w = 48, .h = 27, .caption = "查看", .events = {0}}),
        defineUnit(kRconStateCombo, {.parent = "分组框15",
         .x = 306, .y = 48, .w = 82, .h = 25, .items = {"启用", "禁用"}, .selected = -1, .events = {0}}),

        // Start scripts.
        {.name = "分组框16", .kind = K::GroupBox, .parent = kTabs, .page = Toolbox,
         .x = 10, .y = 312, .w = 400, .h = 88, .caption = "快捷生成开服脚本"},
        defineUnit(kScriptMemoryBox, {.parent = "分组框16",
         .x = 12, .y = 24, .w = 96, .h = 24, .caption = "输出内存设置"}),
        defineUnit(kScriptExtraBox, {.parent = "分组框16",
         .x = 110, .y = 24, .w = 96, .h = 24, .caption = "输出额外参数"}),
        defineUnit(kScriptModeBox, {.parent = "分组框16",
         .x = 208, .y = 24, .w = 96, .h = 24, .caption = "输出模式参数"}),
        defineUnit(kBatchScriptButton, {.parent = "分组框16",
         .x = 10, .y = 50, .w = 100, .h = 28, .caption = "BAT (Windows)", .events = {0}}),
        defineUnit(kShellScriptButton, {.parent = "分组框16",
         .x = 116, .y = 50, .w = 100, .h = 28, .caption = "SH (Linux)", .events = {0}}),
    };
}

// Both radio pairs start with their first button checked: UTF-8 and the English format. The Java
// list starts empty with nothing selected, whereas the core list already holds the Start.jar entry
// and selects it, so it has a choice before any core is looked up. Both memory boxes start at 0,
// which the group's caption explains as automatic.
Units settingsPage()
{
    // In the memory group the spaces of the one caption, at its size of 11, carry the words to
    // their places before the inputs at 68, 197 and 328. The subtitle row reads as one title: the
    // right-aligned text ends at 298, the box runs from 300 to 632 and the closing bracket stands
    // at 634, so these three have to be moved together.
    return {
        titleBar("图片框5", Settings),
        titleLabel("透明标签27", Settings, "本体设置"),

        {.name = "分组框2", .kind = K::GroupBox, .parent = kTabs, .page = Settings,
         .x = 10, .y = 72, .w = 400, .h = 62, .caption = "调用Java"},
        defineUnit(kJavaList, {.parent = "分组框2",
         .x = 10, .y = 26, .w = 290, .h = 26, .selected = -1, .events = {0}}),
        defineUnit(kChooseJavaButton, {.parent = "分组框2",
         .x = 307, .y = 25, .w = 84, .h = 27, .caption = "自定义Java", .events = {0}}),

        {.name = "分组框3", .kind = K::GroupBox, .parent = kTabs, .page = Settings,
         .x = 418, .y = 72, .w = 400, .h = 62, .caption = "服务端核心"},
        defineUnit(kCoreList, {.parent = "分组框3",
         .x = 10, .y = 26, .w = 240, .h = 25, .items = {"默认使用 [Start.jar] 名称核心"}, .selected = 0,
         .events = {0}}),
        defineUnit(kRefreshCoresButton, {.parent = "分组框3",
         .x = 257, .y = 25, .w = 64, .h = 27, .caption = "刷新", .events = {0}}),
        defineUnit(kInstallCoreButton, {.parent = "分组框3",
         .x = 327, .y = 25, .w = 64, .h = 27, .caption = "安装", .events = {0}}),

        {.name = "分组框5", .kind = K::GroupBox, .parent = kTabs, .page = Settings,
         .x = 10, .y = 138, .w = 400, .h = 62, .caption = "软件窗口设置"},
        defineUnit(kAlwaysOnTopBox, {.parent = "分组框5",
         .x = 14, .y = 28, .w = 112, .h = 24, .caption = "开服器窗口置顶", .events = {0}}),
        defineUnit(kNoTrayBox, {.parent = "分组框5",
         .x = 130, .y = 28, .w = 138, .h = 24, .caption = "禁用最小化托盘功能", .events = {0}}),
        defineUnit(kOpenRunBox, {.parent = "分组框5",
         .x = 272, .y = 28, .w = 120, .h = 24, .caption = "启动软件自动开服", .events = {0}}),

        {.name = "分组框1", .kind = K::GroupBox, .parent = kTabs, .page = Settings,
         .x = 418, .y = 138, .w = 400, .h = 62, .caption = "内存设置 (0为自动分配)"},
        // One caption for the three inputs: each word before its input.
        {.name = "透明标签29", .kind = K::TransparentLabel, .parent = "分组框1",
         .x = 2, .y = 26, .w = 326, .h = 25,
         .caption = "最大内存                   最小内存                   内存单位", .font = {kFace, 11, false}},
        defineUnit(kMaxMemoryEdit, {.parent = "分组框1",
         .x = 68, .y = 26, .w = 64, .h = 25, .caption = "0", .flags = gui::DigitsOnly,
         .events = {0}}),
        defineUnit(kMinMemoryEdit, {.parent = "分组框1",
         .x = 197, .y = 26, .w = 64, .h = 25, .caption = "0", .flags = gui::DigitsOnly,
         .events = {0}}),
        defineUnit(kMemoryUnitCombo, {.parent = "分组框1",
         .x = 328, .y = 26, .w = 62, .h = 20, .items = {"M", "G"}, .selected = 0, .events = {0}}),

        {.name = "分组框14", .kind = K::GroupBox, .parent = kTabs, .page = Settings,
         .x = 10, .y = 204, .w = 400, .h = 62, .caption = "发送文本编码设置"},
        defineUnit(kUtf8Radio, {.parent = "分组框14",
         .x = 14, .y = 28, .w = 112, .h = 24, .caption = "使用UTF-8编码", .checked = true, .events = {0}}),
        defineUnit(kGbkRadio, {.parent = "分组框14",
         .x = 130, .y = 28, .w = 124, .h = 24, .caption = "使用GB2312编码", .events = {0}}),
        {.name = "透明标签63", .kind = K::TransparentLabel, .parent = "分组框14",
         .x = 258, .y = 28, .w = 138, .h = 24, .caption = "发送文本出现乱码时切换", .font = kNoteFont,
         .textColour = kGreyText},

        {.name = "分组框6", .kind = K::GroupBox, .parent = kTabs, .page = Settings,
         .x = 418, .y = 204, .w = 400, .h = 62, .caption = "Server.properties 配置文件设置"},
        defineUnit(kEnglishFormatRadio, {.parent = "分组框6",
         .x = 14, .y = 28, .w = 116, .h = 24, .caption = "使用英文版格式", .checked = true, .events = {0}}),
        defineUnit(kNumberFormatRadio, {.parent = "分组框6",
         .x = 134, .y = 28, .w = 116, .h = 24, .caption = "使用数字版格式", .events = {0}}),
        {.name = "透明标签36", .kind = K::TransparentLabel, .parent = "分组框6",
         .x = 254, .y = 28, .w = 140, .h = 24, .caption = "版本 1.13+ 请用英文格式", .font = kNoteFont,
         .textColour = kGreyText},

        {.name = "分组框4", .kind = K::GroupBox, .parent = kTabs, .page = Settings,
         .x = 10, .y = 270, .w = 808, .h = 62, .caption = "额外启动参数"},
        defineUnit(kExtraParametersEdit, {.parent = "分组框4",
         .x = 10, .y = 26, .w = 624, .h = 25, .events = {0}}),
        defineUnit(kD64Box, {.parent = "分组框4",
         .x = 644, .y = 27, .w = 74, .h = 24, .caption = "-d64模式", .events = {0}}),
        defineUnit(kDfmlBox, {.parent = "分组框4",
         .x = 722, .y = 27, .w = 80, .h = 24, .caption = "-Dfml模式", .events = {0}}),

        {.name = "分组框9", .kind = K::GroupBox, .parent = kTabs, .page = Settings,
         .x = 10, .y = 336, .w = 808, .h = 64, .caption = "自定义窗口副标题"},
        {.name = "透明标签51", .kind = K::TransparentLabel, .parent = "分组框9",
         .x = 10, .y = 26, .w = 288, .h = 25, .caption = "[Quillorn] 我的世界Velmoor - 自定义副标题 [",
         .flags = gui::AlignRight},
        defineUnit(kSubtitleEdit, {.parent = "分组框9",
         .x = 300, .y = 26, .w = 332, .h = 25}),
        {.name = "透明标签52", .kind = K::TransparentLabel, .parent = "分组框9",
         .x = 634, .y = 26, .w = 10, .h = 25, .caption = "]"},
        defineUnit(kApplySubtitleButton, {.parent = "分组框9",
         .x = 647, .y = 25, .w = 80, .h = 27, .caption = "应用副标题", .events = {0}}),
        defineUnit(kRestoreSubtitleButton, {.parent = "分组框9",
         .x = 733, .y = 25, .w = 68, .h = 27, .caption = "还原默认", .events = {0}}),
    };
}

// There is no title strip on this page: the viewer starts at y 25 and would cover the strip's
// place at 36 to 62. It reaches down to 408 of the tab control's 410.
Units resourcesPage()
{
    return {
        defineUnit(kResourceViewer, {.parent = kTabs, .page = Resources,
         .x = 1, .y = 25, .w = 826, .h = 383, .caption = "资源广场：插件、模组与服务端核心", .target = maker::kResourceSite, .events = {9}}),
    };
}

// The About page: one caption label holds the row names, the value labels
// stand on its rows.
constexpr int kAboutRow0 = 112;
// Has to match the line height of the caption label: that label is one block of text whose lines
// are spaced by its font, while the values are placed by this number. With a difference of one
// pixel the value in row 7 would already be off by seven.
constexpr int kAboutRowHeight = 19;
constexpr int aboutRow(int row)
{
    return kAboutRow0 + row * kAboutRowHeight;
}

// Values start at 458 and end at 798, where the rules and the user name end too. row is the line
// of the matching caption in the caption label, counted from 0 with blank lines included: "系统版本:"
// is the seventh line, hence row 6 and y = 112 + 6 * 19 = 226.
UnitDef aboutValue(const char* name, int row, const char* caption)
{
    return {.name = name, .kind = K::TransparentLabel, .parent = kTabs, .page = About,
            .x = 458, .y = aboutRow(row), .w = 340, .h = kAboutRowHeight, .caption = caption,
            .font = kAboutFont, .textColour = kDarkText};
}

UnitDef aboutValue(gui::TransparentLabelRef ref, int row, const char* caption)
{
    return defineUnit(ref, aboutValue(ref.name, row, caption));
}

// Takes a y and not a row, because the lowest rule stands at 282, which is no row: row 9 would be
// 283. The other two pass aboutRow(1) and aboutRow(5), the blank lines of the caption label.
UnitDef aboutRule(const char* name, int y)
{
    return {.name = name, .kind = K::TransparentLabel, .parent = kTabs, .page = About,
            .x = 384, .y = y, .w = 414, .h = kAboutRowHeight,
            .caption = "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -",
            .font = kAboutFont, .textColour = kRuleText};
}

UnitDef aboutLink(const char* name, int x, const char* caption, const char* target)
{
    return {.name = name, .kind = K::Hyperlink, .parent = kTabs, .page = About,
            .x = x, .y = 300, .w = 64, .h = 22, .caption = caption, .target = target, .flags = gui::AlignCentre};
}

// Adding a line to the caption label means raising the row numbers of the values and rules below
// it. The user name does not use aboutValue: it starts at 426, close behind the greeting on row 0,
// and is bold and 24 high. Row 8 is a string of vertical bars in the accent colour under the
// memory text, so this bar is text and not a progress control; its length is the number of
// characters.
Units aboutPage()
{
    return {
        {.name = "图片框22", .kind = K::PictureBox, .parent = kTabs, .page = About,
         .x = 70, .y = 90, .w = 256, .h = 256, .picture = "about"},
        {.name = "透明标签53", .kind = K::TransparentLabel, .parent = kTabs, .page = About,
         .x = 384, .y = 111, .w = 80, .h = 174,
         .caption = "你好,\r\n\r\n软件名称:\r\n应用版本:\r\n官方版本:\r\n\r\n系统版本:\r\n内存信息:\r\n",
         .font = kAboutFont, .textColour = kGreyText},
        defineUnit(kAboutUserNameLabel, {.parent = kTabs, .page = About, .x = 426, .y = 108, .w = 372, .h = 24,
                                         .caption = "你好", .font = {kFace, 12, true}, .textColour = kDarkText}),
        aboutRule("透明标签39", aboutRow(1)),
        aboutValue("透明标签_关于_软件名称", 2, "[Quillorn] 我的世界Velmoor"),
        aboutValue(kAboutAppVersionLabel, 3, "获取中..."),
        aboutValue(kAboutOfficialVersionLabel, 4, "获取中..."),
        aboutRule("透明标签38", aboutRow(5)),
        aboutValue(kAboutSystemLabel, 6, "系统版本"),
        aboutValue(kAboutMemoryLabel, 7, "内存信息"),
        {.name = "透明标签_关于_内存信息1", .kind = K::TransparentLabel, .parent = kTabs, .page = About,
         .x = 458, .y = aboutRow(8), .w = 340, .h = kAboutRowHeight,
         .caption = "||||||||||||||||||||||||||||||||||||||||", .font = kBoldFont, .textColour = kAccent},
        aboutRule("透明标签54", 282),
        aboutLink("超级链接框3", 384, "联系我们", maker::kContact),
        aboutLink("超级链接框1", 456, "官方网站", maker::kSite),
        aboutLink("超级链接框2", 528, "捐助我们", maker::kDonation),
        aboutLink("超级链接框5", 600, "爱发电", maker::kDonationPlatform),
    };
}

// Hidden pop-up heads, each followed by its items; handlers pop them up.
Units menus()
{
    // The four items of the tree menu correspond to the four flags of TreeMenuState, which depend
    // on the selected node. The player menu's items are given by caption alone, without refs, so
    // in that menu the caption is what tells them apart and a changed wording affects whatever
    // looks for it. The tray's stop item starts disabled, in step with the stop button on the
    // console page.
    return {
        popupHead(kTrayMenu),
        menuItem(kTrayShowItem),
        menuItem(kTrayHideItem),
        menuSeparator(kTrayMenu.caption),
        menuItem(kTrayStartItem),
        menuItem(kTrayStopItem, false),
        menuItem(kTrayForceStopItem),
        menuItem(kTrayRestartItem),
        menuSeparator(kTrayMenu.caption),
        menuItem(kTrayExitItem),

        popupHead(kPlayerMenu),
        menuItem(kPlayerMenu.caption, "生存模式"),
        menuItem(kPlayerMenu.caption, "创造模式"),
        menuItem(kPlayerMenu.caption, "冒险模式"),
        menuItem(kPlayerMenu.caption, "观察者模式"),
        menuSeparator(kPlayerMenu.caption),
        menuItem(kPlayerMenu.caption, "设置OP"),
        menuItem(kPlayerMenu.caption, "取消OP"),
        menuSeparator(kPlayerMenu.caption),
        menuItem(kPlayerMenu.caption, "踢出玩家"),
        menuItem(kPlayerMenu.caption, "封禁玩家ID"),
        menuItem(kPlayerMenu.caption, "封禁玩家IP"),

        popupHead(kPluginMenu),
        menuItem(kAddPluginItem),
        menuItem(kDeletePluginItem),
        menuSeparator(kPluginMenu.caption),
        menuItem(kUnbanPluginItem),
        menuItem(kBanPluginItem),
        menuSeparator(kPluginMenu.caption),
        menuItem(kRecyclePluginItem),

        popupHead(kModMenu),
        menuItem(kAddModItem),
        menuItem(kDeleteModItem),
        menuSeparator(kModMenu.caption),
        menuItem(kUnbanModItem),
        menuItem(kBanModItem),
        menuSeparator(kModMenu.caption),
        menuItem(kRecycleModItem),

        popupHead(kTreeMenu),
        menuItem(kOpenTreeFolderItem),
        menuItem(kOpenTreeFileItem),
        menuSeparator(kTreeMenu.caption),
        menuItem(kDeleteTreeItem),
        menuItem(kRecycleTreeItem),

        popupHead(kTaskMenu),
        menuItem(kEditTaskItem),
        menuItem(kDeleteTaskItem),
        menuItem(kResetTaskItem),
        menuSeparator(kTaskMenu.caption),
        menuItem(kResumeTaskItem),
        menuItem(kPauseTaskItem),
        menuSeparator(kTaskMenu.caption),
        menuItem(kResumeAllTasksItem),
        menuItem(kPauseAllTasksItem),
        menuSeparator(kTaskMenu.caption),
        menuItem(kResetAllTasksItem),
        menuItem(kDeleteAllTasksItem),
    };
}

gui::WindowDef build()
{
    // windowUnits() has to come first, since it holds kMainTabs. The pages themselves could follow
    // in another order, as their units carry a page number and no page names a parent from another
    // page; inside a page the order must stay.
    Units units = windowUnits();
    append(units, dashboardPage());
    append(units, consolePage());
    append(units, propertiesPage());
    append(units, filesPage());
    append(units, tasksPage());
    append(units, toolboxPage());
    append(units, settingsPage());
    append(units, resourcesPage());
    append(units, aboutPage());
    append(units, menus());
    // units is moved into the definition, as the local list is not used again. The main tabs end
    // at x 838 and y 418, inside the outer size of 860 by 486 that also has to hold the window's
    // frame, so a larger tab control needs larger numbers here.
    return {
        .name = kMainWindow,
        .title = "[Quillorn] 我的世界Velmoor - 简洁/低配/兼容/优化/方便/误报(不)  - 针对高兼容性与简洁性开发",
        .x = 50,
        .y = 50,
        .outerWidth = 860,
        .outerHeight = 486,
        .font = {kFace, 9, false},
        .events = {0, 1, 2, 3},
        .units = std::move(units),
    };
}

} // namespace

// The definition is built on the first call and kept in a function-local static, so later calls
// return the same object and the reference stays valid until the program ends. C++ guarantees that
// threads calling it at the same time still build it once. The result is const: it describes how
// the window starts, and callers cannot store later captions or enabled states in it.
const gui::WindowDef& mainWindowDefinition()
{
    static const gui::WindowDef def = build();
    return def;
}

} // namespace forms
