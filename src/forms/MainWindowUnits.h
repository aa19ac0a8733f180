/*
 * Ties each C++ identifier to the name of one control, menu or window, all as compile-time
 * constants, so no start-up order is involved and `inline` gives every including source file the
 * same object. The handle's type states the kind of unit, which lets the compiler reject a button
 * handle where an edit box is wanted. Menu items form a second layer, built from a popup handle
 * plus a text, so the popups have to be declared first. The arrays carry meaning by position and
 * must stay in step with the tables they are paired with.
 */
#pragma once

#include "forms/WindowDefinitions.h"
#include "gui/UnitRef.h"

// The units of the main window that handlers reach, each spelled once: the
// window definition builds them from these handles, and the handlers find
// them through the same handles.
namespace forms {

// Names here start with the kind of control and an underscore (按钮_ for buttons), then the purpose.
// The prefix is plain text that the compiler does not compare with the handle's type, so a changed
// type needs its prefix checked by hand.
inline constexpr gui::ButtonRef kCancelTaskEditButton{"按钮_取消修改任务"};
inline constexpr gui::ButtonRef kAddTaskButton{"按钮_添加任务"};
inline constexpr gui::ButtonRef kChooseJavaButton{"按钮_选择Java列表"};
inline constexpr gui::ButtonRef kStartButton{"按钮_开启服务器"};
inline constexpr gui::ButtonRef kStopButton{"按钮_关闭服务器"};
inline constexpr gui::ButtonRef kRestartButton{"按钮_重启服务器"};
inline constexpr gui::ButtonRef kForceStopButton{"按钮_强制关闭服务器"};
inline constexpr gui::ButtonRef kSendCommandButton{"按钮_发送命令"};
inline constexpr gui::ButtonRef kRefreshCoresButton{"按钮_刷新服务端核心列表"};
inline constexpr gui::ButtonRef kInstallCoreButton{"按钮_安装服务端核心"};
inline constexpr gui::ButtonRef kBatchScriptButton{"按钮_工具箱_生成BAT脚本"};
inline constexpr gui::ButtonRef kShellScriptButton{"按钮_工具箱_生成SH脚本"};
inline constexpr gui::ButtonRef kApplySubtitleButton{"按钮_应用自定义副标题"};
inline constexpr gui::ButtonRef kRestoreSubtitleButton{"按钮_还原自定义副标题"};
inline constexpr gui::ButtonRef kConvertButton{"按钮_工具箱_编码转换"};
inline constexpr gui::ButtonRef kCopyConversionButton{"按钮_工具箱_复制转换结果"};
// The name differs from that of kStylePrefixCombo only in its kind prefix: 按钮_ here, 组合框_ there.
inline constexpr gui::ButtonRef kStylePrefixButton{"按钮_样式代码_颜色符号"};
inline constexpr gui::ButtonRef kApplyGameRuleButton{"按钮_工具箱_应用规则"};
inline constexpr gui::ButtonRef kShowRconPasswordButton{"按钮_工具箱_RCON密码查看"};
inline constexpr gui::ButtonRef kAddServerIconButton{"按钮_添加服务端图标"};
inline constexpr gui::ButtonRef kDeleteServerIconButton{"按钮_删除服务端图标"};

inline constexpr gui::CheckBoxRef kD64Box{"选择框_d64模式"};
inline constexpr gui::CheckBoxRef kDfmlBox{"选择框_dfml模式"};
inline constexpr gui::CheckBoxRef kOpenRunBox{"选择框_启动自动开服"};
inline constexpr gui::CheckBoxRef kCrashRestartBox{"选择框_崩溃重启"};
// The middle part 工具箱 places this box and the next two in the toolbox, where they choose what a
// generated script contains. They are separate units from kD64Box and kDfmlBox, despite the
// related wording.
inline constexpr gui::CheckBoxRef kScriptMemoryBox{"选择框_工具箱_输出内存设置"};
inline constexpr gui::CheckBoxRef kScriptExtraBox{"选择框_工具箱_输出额外参数"};
inline constexpr gui::CheckBoxRef kScriptModeBox{"选择框_工具箱_输出模式参数"};
inline constexpr gui::CheckBoxRef kColouringBox{"选择框_文本上色"};
inline constexpr gui::CheckBoxRef kFollowScrollBox{"选择框_跟随滚动"};
// Three units share the words 玩家列表: this check box, the list kPlayerList and the popup
// kPlayerMenu, whose name is those words alone. A text search for them finds all three.
inline constexpr gui::CheckBoxRef kPlayerListBox{"选择框_玩家列表"};
inline constexpr gui::CheckBoxRef kNoTrayBox{"选择框_禁止托盘"};
inline constexpr gui::CheckBoxRef kAlwaysOnTopBox{"选择框_窗口置顶"};
inline constexpr gui::CheckBoxRef kTreeButtonsBox{"选择框_结构图显示加减框"};
inline constexpr gui::CheckBoxRef kOneTimeTaskBox{"选择框_计划任务_一次性任务"};

inline constexpr gui::ComboRef kJavaList{"组合框_Java列表"};
inline constexpr gui::ComboRef kCoreList{"组合框_服务端核心列表"};
// The only memory unit handle here, next to two amount boxes, kMaxMemoryEdit and kMinMemoryEdit.
inline constexpr gui::ComboRef kMemoryUnitCombo{"组合框_内存单位"};
inline constexpr gui::ComboRef kQuickCommandCombo{"组合框_快捷命令"};
inline constexpr gui::ComboRef kTaskKindCombo{"组合框_任务类型"};
inline constexpr gui::ComboRef kConversionCombo{"组合框_工具箱_编码类型"};
inline constexpr gui::ComboRef kStylePrefixCombo{"组合框_样式代码_颜色符号"};
inline constexpr gui::ComboRef kGameRuleList{"组合框_工具箱_选择规则"};
// Easily confused with kGameRuleNumberEdit: this name ends in 规则值, the edit box's in 规则数值, one
// character more. The combo box offers a value to pick, the edit box takes a typed number.
inline constexpr gui::ComboRef kGameRuleSwitch{"组合框_工具箱_规则值"};

// The property editor's combo boxes (and the RCON state box of the toolbox).
inline constexpr gui::ComboRef kGameModeCombo{"组合框_服务器模式"};
inline constexpr gui::ComboRef kDifficultyCombo{"组合框_服务器难度"};
inline constexpr gui::ComboRef kLevelTypeCombo{"组合框_服务器地图"};
inline constexpr gui::ComboRef kAllowFlightCombo{"组合框_允许飞行"};
inline constexpr gui::ComboRef kSpawnAnimalsCombo{"组合框_生成动物"};
inline constexpr gui::ComboRef kSpawnMonstersCombo{"组合框_生成怪物"};
inline constexpr gui::ComboRef kSpawnNpcsCombo{"组合框_生成NPC"};
inline constexpr gui::ComboRef kStructuresCombo{"组合框_生成建筑"};
inline constexpr gui::ComboRef kNetherCombo{"组合框_启用地狱"};
inline constexpr gui::ComboRef kPvpCombo{"组合框_启用PVP"};
inline constexpr gui::ComboRef kHardcoreCombo{"组合框_启用极限"};
inline constexpr gui::ComboRef kOnlineModeCombo{"组合框_启用正版"};
inline constexpr gui::ComboRef kWhiteListCombo{"组合框_启用白名单"};
inline constexpr gui::ComboRef kCommandBlockCombo{"组合框_启用命令方块"};
inline constexpr gui::ComboRef kAchievementsCombo{"组合框_启用成就显示"};
// Carries the toolbox part in its name, unlike the property boxes above it, and belongs with
// kRconPortEdit and kRconPasswordEdit.
inline constexpr gui::ComboRef kRconStateCombo{"组合框_工具箱_RCON状态"};

inline constexpr gui::EditRef kSendBox{"编辑框_发送消息"};
inline constexpr gui::EditRef kMaxMemoryEdit{"编辑框_最大内存"};
inline constexpr gui::EditRef kMinMemoryEdit{"编辑框_最小内存"};
inline constexpr gui::EditRef kExtraParametersEdit{"编辑框_额外启动参数"};
inline constexpr gui::EditRef kPlayerLimitEdit{"编辑框_游戏玩家上限"};
inline constexpr gui::EditRef kSubtitleEdit{"编辑框_自定义副标题"};
inline constexpr gui::EditRef kServerPortEdit{"编辑框_服务器端口"};
inline constexpr gui::EditRef kCustomCommandEdit{"编辑框_自定义命令任务"};
// A task's time is spread over three edit boxes, hours, minutes and seconds, so no single handle
// gives the whole value.
inline constexpr gui::EditRef kTaskHoursEdit{"编辑框_计划任务_时"};
inline constexpr gui::EditRef kTaskMinutesEdit{"编辑框_计划任务_分"};
inline constexpr gui::EditRef kTaskSecondsEdit{"编辑框_计划任务_秒"};
inline constexpr gui::EditRef kConversionSourceEdit{"编辑框_工具箱_编码原内容"};
inline constexpr gui::EditRef kConversionResultEdit{"编辑框_工具箱_编码转换结果"};
inline constexpr gui::EditRef kGameRuleNumberEdit{"编辑框_工具箱_规则数值"};
inline constexpr gui::EditRef kRconPortEdit{"编辑框_工具箱_RCON端口"};
inline constexpr gui::EditRef kRconPasswordEdit{"编辑框_工具箱_RCON密码"};

// The property editor's edit boxes.
inline constexpr gui::EditRef kSeedEdit{"编辑框_服务器种子"};
inline constexpr gui::EditRef kSpawnProtectionEdit{"编辑框_出生点保护"};
inline constexpr gui::EditRef kLevelNameEdit{"编辑框_主世界名称"};
inline constexpr gui::EditRef kWorldSizeEdit{"编辑框_主世界边界"};
inline constexpr gui::EditRef kBuildHeightEdit{"编辑框_天空高度上限"};
inline constexpr gui::EditRef kMotdEdit{"编辑框_MOTD"};

// The name is the bare kind with no purpose after it, so a second file dialog would need a longer
// name to be told apart.
inline constexpr gui::FileDialogRef kFileDialog{"通用对话框"};

// These are TransparentLabelRef units with the prefix 透明标签_, a different type from the LabelRef
// used for the colour swatches, whose prefix is 标签_.
inline constexpr gui::TransparentLabelRef kServerStatusLabel{"透明标签_服务器状态"};
inline constexpr gui::TransparentLabelRef kPlayersTileLabel{"透明标签_仪表盘玩家数据"};
inline constexpr gui::TransparentLabelRef kServerVersionLabel{"透明标签_仪表盘服务端版本"};
inline constexpr gui::TransparentLabelRef kModulesTileLabel{"透明标签_仪表盘插件模组数量"};
inline constexpr gui::TransparentLabelRef kTasksTileLabel{"透明标签_仪表盘计划任务数量"};
inline constexpr gui::TransparentLabelRef kCrashRestartLabel{"透明标签_仪表盘崩溃重启"};
inline constexpr gui::TransparentLabelRef kFileManagerTitle{"透明标签_文件管理"};
inline constexpr gui::TransparentLabelRef kAboutUserNameLabel{"透明标签_关于_用户名"};
inline constexpr gui::TransparentLabelRef kAboutAppVersionLabel{"透明标签_关于_应用版本"};
inline constexpr gui::TransparentLabelRef kAboutOfficialVersionLabel{"透明标签_关于_官方版本"};
inline constexpr gui::TransparentLabelRef kAboutSystemLabel{"透明标签_关于_系统版本"};
inline constexpr gui::TransparentLabelRef kAboutMemoryLabel{"透明标签_关于_内存信息"};
inline constexpr gui::TransparentLabelRef kSloganLabel{"透明标签_闪烁标语"};
inline constexpr gui::TransparentLabelRef kAddressLabel{"透明标签_仪表盘IP地址"};
// Names the version of this program (软件版本), whereas kServerVersionLabel names that of the server
// (服务端版本). The about page has its own label for the program's version, kAboutAppVersionLabel.
inline constexpr gui::TransparentLabelRef kVersionTileLabel{"透明标签_仪表盘软件版本"};

inline constexpr gui::LinkRef kPluginsPageLink{"超级链接框_切换插件管理"};
inline constexpr gui::LinkRef kModsPageLink{"超级链接框_切换模组管理"};
inline constexpr gui::LinkRef kTreePageLink{"超级链接框_切换至目录结构图"};
inline constexpr gui::LinkRef kGetAddressLink{"超级链接框_获取IP"};
inline constexpr gui::LinkRef kUpdateLink{"超级链接框_更新软件"};
// This line and kNoticeLine display text but are link units, so code that takes a label handle
// will not accept them.
inline constexpr gui::LinkRef kTipLine{"超级链接框_小贴士"};
inline constexpr gui::LinkRef kNoticeLine{"超级链接框_文字广告"};
inline constexpr gui::LinkRef kInstallPluginsLink{"超级链接框_安装插件"};
inline constexpr gui::LinkRef kInstallModsLink{"超级链接框_安装模组"};


// The style-code group's format buttons and colour swatches, in the order of
// kStyleFormatCodes and kStyleColourCodes.
inline constexpr gui::ButtonRef kStyleFormatButtons[] = {
    gui::ButtonRef{"按钮_样式代码_乱码"},
    gui::ButtonRef{"按钮_样式代码_删除"},
    gui::ButtonRef{"按钮_样式代码_加粗"},
    gui::ButtonRef{"按钮_样式代码_下划"},
    gui::ButtonRef{"按钮_样式代码_斜体"},
    gui::ButtonRef{"按钮_样式代码_重置"},
};
// Position links a swatch to its colour code: index 0 is dark blue, 5 is gold and 13, the last, is
// yellow. Black and white have no swatch. The array's size comes from its initialiser, so adding,
// removing or moving an entry here calls for the same change in kStyleColourCodes.
inline constexpr gui::LabelRef kStyleSwatches[] = {
    gui::LabelRef{"标签_样式代码_深蓝色"},
    gui::LabelRef{"标签_样式代码_深绿色"},
    gui::LabelRef{"标签_样式代码_湖蓝色"},
    gui::LabelRef{"标签_样式代码_深红色"},
    gui::LabelRef{"标签_样式代码_深紫色"},
    gui::LabelRef{"标签_样式代码_金色"},
    gui::LabelRef{"标签_样式代码_灰色"},
    gui::LabelRef{"标签_样式代码_深灰色"},
    gui::LabelRef{"标签_样式代码_蓝色"},
    gui::LabelRef{"标签_样式代码_绿色"},
    gui::LabelRef{"标签_样式代码_天蓝色"},
    gui::LabelRef{"标签_样式代码_红色"},
    gui::LabelRef{"标签_样式代码_粉红色"},
    gui::LabelRef{"标签_样式代码_黄色"},
};

inline constexpr gui::PictureBoxRef kServerIconPicture{"图片框_服务端图标"};

// Picture buttons (图形按钮_) are a type of their own, distinct from the picture boxes (图片框_) declared
// on either side.
inline constexpr gui::PictureButtonRef kRefreshFilesButton{"图形按钮_刷新文件管理列表"};
inline constexpr gui::PictureButtonRef kRefreshAddressButton{"图形按钮_仪表盘刷新IP地址"};
inline constexpr gui::PictureButtonRef kCopyAddressButton{"图形按钮_仪表盘复制IP地址"};
inline constexpr gui::PictureButtonRef kUpdateLogButton{"图形按钮_仪表盘_更新日志"};

inline constexpr gui::PictureBoxRef kTipBackground{"图片框_小贴士背景"};

inline constexpr gui::HtmlViewerRef kResourceViewer{"超文本浏览框_资源广场"};

inline constexpr gui::ListRef kPluginList{"超级列表框_插件列表"};
inline constexpr gui::ListRef kModList{"超级列表框_模组列表"};
inline constexpr gui::ListRef kPlayerList{"超级列表框_玩家列表"};
inline constexpr gui::ListRef kTaskList{"超级列表框_计划任务"};

// Nodes pick their icon by position in the picture array below, counting from 0: tree_folder is 0,
// tree_jar is 3 and tree_archive is 6. Inserting a picture anywhere but at the end shifts the
// meaning of every later index.
inline constexpr gui::TreeRef kDirectoryTree{"树型框_目录结构图"};
// The tree's image list, by picture index: closed folder, opened folder,
// document, Java archive, JSON, YAML, compressed archive.
inline constexpr const char* kDirectoryTreePictures[] = {"tree_folder", "tree_folder_open", "tree_document",
                                                        "tree_jar", "tree_json", "tree_yaml", "tree_archive"};

inline constexpr gui::RadioRef kUtf8Radio{"单选框_使用UTF8编码"};
// The identifier says GBK while the unit's name says GB2312, a smaller character set that GBK
// extends. The quoted name is the one that identifies the control.
inline constexpr gui::RadioRef kGbkRadio{"单选框_使用GB2312编码"};
// Three alternatives for task times: keep those of paused tasks, keep all, or restart all. Nothing
// in the handles marks them as one group, nor the encoding pair above or the format pair below.
inline constexpr gui::RadioRef kKeepPausedRadio{"单选框_计划任务_保留暂停时间"};
inline constexpr gui::RadioRef kKeepAllRadio{"单选框_计划任务_保留全部时间"};
inline constexpr gui::RadioRef kResetAllRadio{"单选框_计划任务_全部重新计时"};
inline constexpr gui::RadioRef kNumberFormatRadio{"单选框_数字格式配置文件"};
inline constexpr gui::RadioRef kEnglishFormatRadio{"单选框_英文格式配置文件"};

inline constexpr gui::RichEditRef kConsoleBox{"超级编辑框_回显文本"};

inline constexpr gui::StatusBarRef kStatusBar{"状态条_信息"};

inline constexpr gui::TabRef kMainTabs{"选择夹_主要"};
inline constexpr gui::TabRef kFileTabs{"选择夹_文件管理"};

inline constexpr gui::TimerRef kTaskTimer{"时钟_计划任务"};
// Lacks the 时钟_ prefix of the other two timers, so a search by prefix misses it.
inline constexpr gui::TimerRef kRestartTimer{"重启时钟"};
inline constexpr gui::TimerRef kUsageTimer{"时钟_使用率"};

// The window itself.
inline constexpr gui::WindowRef kMainWindowUnit{kMainWindow};

// Pop-up menus and the items handlers are bound to.
inline constexpr gui::PopupRef kTrayMenu{"托盘菜单"};
// Popup names carry no kind prefix. The popups stand above the items because each item's constant
// initialiser reads its popup handle, and using one before its declaration would not compile.
inline constexpr gui::PopupRef kPlayerMenu{"玩家列表"};
inline constexpr gui::PopupRef kTaskMenu{"计划任务管理"};
inline constexpr gui::PopupRef kPluginMenu{"插件管理"};
inline constexpr gui::PopupRef kModMenu{"模组管理"};
inline constexpr gui::PopupRef kTreeMenu{"结构图管理"};

inline constexpr gui::MenuItemRef kTrayShowItem{kTrayMenu, "显示软件"};
inline constexpr gui::MenuItemRef kTrayHideItem{kTrayMenu, "隐藏软件"};
inline constexpr gui::MenuItemRef kTrayStartItem{kTrayMenu, "开启服务器"};
inline constexpr gui::MenuItemRef kTrayStopItem{kTrayMenu, "关闭服务器"};
// This text ends with the whole of kTrayStopItem's text, 关闭服务器, so the two are distinct only when
// compared in full.
inline constexpr gui::MenuItemRef kTrayForceStopItem{kTrayMenu, "强制关闭服务器"};
inline constexpr gui::MenuItemRef kTrayRestartItem{kTrayMenu, "重启服务器"};
inline constexpr gui::MenuItemRef kTrayExitItem{kTrayMenu, "退出软件"};

// The first five task items concern one task; the four from kResumeAllTasksItem on contain 全部 and
// concern the whole list.
inline constexpr gui::MenuItemRef kEditTaskItem{kTaskMenu, "修改任务"};
inline constexpr gui::MenuItemRef kDeleteTaskItem{kTaskMenu, "删除任务"};
inline constexpr gui::MenuItemRef kResetTaskItem{kTaskMenu, "重置时间"};
inline constexpr gui::MenuItemRef kResumeTaskItem{kTaskMenu, "继续此任务"};
inline constexpr gui::MenuItemRef kPauseTaskItem{kTaskMenu, "暂停此任务"};
inline constexpr gui::MenuItemRef kResumeAllTasksItem{kTaskMenu, "继续全部任务"};
inline constexpr gui::MenuItemRef kPauseAllTasksItem{kTaskMenu, "暂停全部任务"};
inline constexpr gui::MenuItemRef kResetAllTasksItem{kTaskMenu, "重置全部任务时间"};
inline constexpr gui::MenuItemRef kDeleteAllTasksItem{kTaskMenu, "删除全部任务"};

inline constexpr gui::MenuItemRef kAddPluginItem{kPluginMenu, "添加插件"};
inline constexpr gui::MenuItemRef kDeletePluginItem{kPluginMenu, "删除插件"};
inline constexpr gui::MenuItemRef kUnbanPluginItem{kPluginMenu, "解禁插件"};
inline constexpr gui::MenuItemRef kBanPluginItem{kPluginMenu, "禁用插件"};
// Moving to the recycle bin is an item separate from kDeletePluginItem, and the mod and tree menus
// draw the same distinction.
inline constexpr gui::MenuItemRef kRecyclePluginItem{kPluginMenu, "移动插件至回收站"};

// Mirrors the plugin items one for one under kModMenu. When copying an entry between the groups,
// change both the popup and the text, since a mismatched pair still compiles.
inline constexpr gui::MenuItemRef kAddModItem{kModMenu, "添加模组"};
inline constexpr gui::MenuItemRef kDeleteModItem{kModMenu, "删除模组"};
inline constexpr gui::MenuItemRef kUnbanModItem{kModMenu, "解禁模组"};
inline constexpr gui::MenuItemRef kBanModItem{kModMenu, "禁用模组"};
inline constexpr gui::MenuItemRef kRecycleModItem{kModMenu, "移动模组至回收站"};

inline constexpr gui::MenuItemRef kOpenTreeFolderItem{kTreeMenu, "打开文件夹"};
inline constexpr gui::MenuItemRef kOpenTreeFileItem{kTreeMenu, "使用默认软件打开"};
inline constexpr gui::MenuItemRef kDeleteTreeItem{kTreeMenu, "删除此文件"};
inline constexpr gui::MenuItemRef kRecycleTreeItem{kTreeMenu, "移动此文件至回收站"};

} // namespace forms
