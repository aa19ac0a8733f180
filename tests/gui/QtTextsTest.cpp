// Qt's own texts read Chinese: the standard buttons that the program's messages
// name ("点击 [确定] …"), the file dialog and the edit boxes' menu.
#include "gui/Interaction.h"
#include "support/MessageBoxes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(QtTexts, MessageBoxButtonsReadChinese)
{
    QString ok, cancel;
    whenMessageBoxShows([&](QMessageBox* box) {
        ok = standardButtonText(box, QMessageBox::Ok);
        cancel = standardButtonText(box, QMessageBox::Cancel);
        return box->button(QMessageBox::Cancel);
    });
    gui::MessageRequest request;
    request.text = u"点击 [确定] 继续，点击 [取消] 返回"_s;
    request.buttons = gui::MsgButtons::OkCancel;
    EXPECT_EQ(gui::messageBox(request), gui::MsgResult::Cancel);
    EXPECT_EQ(ok, u"确定"_s);
    EXPECT_EQ(cancel, u"取消"_s);

    QString yes, no;
    whenMessageBoxShows([&](QMessageBox* box) {
        yes = standardButtonText(box, QMessageBox::Yes);
        no = standardButtonText(box, QMessageBox::No);
        return box->button(QMessageBox::Yes);
    });
    request.text = u"确定强制关闭服务器？"_s;
    request.buttons = gui::MsgButtons::YesNo;
    EXPECT_EQ(gui::messageBox(request), gui::MsgResult::Yes);
    // With their access keys, as the desktop shows them: 是(&Y), 否(&N).
    EXPECT_TRUE(yes.startsWith(u"是"_s)) << yes.toStdString();
    EXPECT_TRUE(no.startsWith(u"否"_s)) << no.toStdString();
}

TEST(QtTexts, EditMenuAndFileDialogReadChinese)
{
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList captions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            captions << a->text().section(u'\t', 0, 0);
    EXPECT_TRUE(captions.contains(u"复制(&C)"_s)) << captions.join(u" | "_s).toStdString();
    EXPECT_TRUE(captions.contains(u"粘贴(&P)"_s)) << captions.join(u" | "_s).toStdString();

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), u"取消"_s);
    EXPECT_TRUE(dialog.labelText(QFileDialog::Accept).startsWith(u"打开"_s))
        << dialog.labelText(QFileDialog::Accept).toStdString();
}

} // namespace
