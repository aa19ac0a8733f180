#include "gui/UnitKind.h"

namespace gui {

QString kindWord(UnitKind kind)
{
    switch (kind) {
    case UnitKind::Window: return QStringLiteral(u"窗口");
    case UnitKind::MenuItem: return QStringLiteral(u"菜单");
    case UnitKind::EditBox: return QStringLiteral(u"编辑框");
    case UnitKind::PictureBox: return QStringLiteral(u"图片框");
    case UnitKind::GroupBox: return QStringLiteral(u"分组框");
    case UnitKind::Label: return QStringLiteral(u"标签");
    case UnitKind::TransparentLabel: return QStringLiteral(u"透明标签");
    case UnitKind::Button: return QStringLiteral(u"按钮");
    case UnitKind::PictureButton: return QStringLiteral(u"图形按钮");
    case UnitKind::CheckBox: return QStringLiteral(u"选择框");
    case UnitKind::RadioButton: return QStringLiteral(u"单选框");
    case UnitKind::ComboBox: return QStringLiteral(u"组合框");
    case UnitKind::ProgressBar: return QStringLiteral(u"进度条");
    case UnitKind::TabControl: return QStringLiteral(u"选择夹");
    case UnitKind::Hyperlink: return QStringLiteral(u"超级链接框");
    case UnitKind::FileDialog: return QStringLiteral(u"通用对话框");
    case UnitKind::Timer: return QStringLiteral(u"时钟");
    case UnitKind::TreeView: return QStringLiteral(u"树型框");
    case UnitKind::StatusBar: return QStringLiteral(u"状态条");
    case UnitKind::ListView: return QStringLiteral(u"超级列表框");
    case UnitKind::RichEdit: return QStringLiteral(u"超级编辑框");
    case UnitKind::HtmlViewer: return QStringLiteral(u"超文本浏览框");
    }
    return {};
}

} // namespace gui
