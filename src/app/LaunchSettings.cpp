#include "app/LaunchSettings.h"

#include "app/Balloon.h"
#include "app/MainWindowPages.h"
#include "app/ServerPropertiesPage.h"
#include "app/SettingWrites.h"
#include "core/FileSaving.h"
#include "core/NaturalOrder.h"
#include "core/ProgramFolder.h"
#include "core/RegularFile.h"
#include "forms/MainWindowUnits.h"
#include "gui/EventRegistry.h"
#include "gui/Form.h"
#include "gui/UnitEvent.h"
#include "gui/widgets/FileDialogUnit.h"
#include "platform/JavaLocations.h"
#include "runtime/LaunchCommand.h"
#include "runtime/LaunchProfile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace forms;
namespace ev = gui::ev;

namespace {

void selectEntry(QComboBox* list, const QString& text)
{
    const int i = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    list->setCurrentIndex(i >= 0 ? i : 0);
}

// Copies over an existing file safely: the target is replaced only by a
// complete copy, never removed first.
bool copyReplacing(const QString& source, const QString& target)
{
    QFile in(source);
    if (OpenForReading(in) != ReadOpening::Opened)
        return false;
    const auto copy = [&in](QIODevice& out) {
        char buffer[1 << 16];
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n <= 0)
                return n == 0;
            if (out.write(buffer, n) != n)
                return false;
        }
    };
    return SaveWholeFile(target, copy).isEmpty();
}

LaunchSettingsPage* page()
{
    return app::page(&MainWindowPages::launchSettings);
}

} // namespace

LaunchSettingsPage::LaunchSettingsPage(gui::EventRegistry& r, LaunchProfile& profile) : profile_(profile)
{
    r.on(kCoreList, ev::Changed, [this] { coreChosen(); });
    r.on(kJavaList, ev::Changed, [this] { javaChosen(); });
    r.on(kChooseJavaButton, ev::Click, [this] { chooseCustomJava(); });
    r.on(kRefreshCoresButton, ev::Click, [this] { fillCoreList(); });
    r.on(kInstallCoreButton, ev::Click, [this] { installCoreJar(); });
    r.on(kPlayerLimitEdit, ev::Changed, [this] { setPropertyMaxPlayers(); });
}

void LaunchSettingsPage::attach(gui::Form& form)
{
    form_ = &form;
}

void LaunchSettingsPage::takeChosenCore()
{
    QComboBox* cores = (*form_)[kCoreList];
    profile_.changeInputs([cores](LaunchInputs& in) {
        in.coreIndex = cores->currentIndex();
        in.coreEntry = cores->currentText();
    });
}

void LaunchSettingsPage::takeChosenJava()
{
    QComboBox* javas = (*form_)[kJavaList];
    profile_.changeInputs([javas](LaunchInputs& in) { in.javaEntry = javas->currentText(); });
}

void LaunchSettingsPage::coreChosen()
{
    if (!form_)
        return;
    QComboBox* cores = (*form_)[kCoreList];
    takeChosenCore();
    WriteSetting(setting::kCoreName,
                 cores->currentIndex() == 0 ? DefaultValue(setting::kCoreName) : cores->currentText());
}

void LaunchSettingsPage::javaChosen()
{
    if (!form_)
        return;
    QComboBox* javas = (*form_)[kJavaList];
    takeChosenJava();
    WriteSetting(setting::kJavaPath, javas->currentIndex() == 0 ? QString() : javas->currentText());
}

void LaunchSettingsPage::lockToCustomJava(const QString& path)
{
    QComboBox* list = (*form_)[kJavaList];
    list->clear();
    list->addItem(path);
    list->setCurrentIndex(0);
    list->setEnabled(false);
    (*form_)[kChooseJavaButton]->setText(u"取消自定义"_s);
    profile_.setCustomJava(path);
    takeChosenJava();
}

void LaunchSettingsPage::fillJavaList()
{
    if (!form_)
        return;
    const QString custom = ReadSetting(setting::kCustomJavaPath);
    if (!custom.isEmpty() && QFileInfo(custom).isFile()) {
        lockToCustomJava(custom);
        return;
    }
    const QString chosen = ReadSetting(setting::kJavaPath);
    QComboBox* list = (*form_)[kJavaList];
    list->clear();
    list->addItem(kDefaultJavaEntry);
    list->addItems(FindJavaInstallations(JavaFolder()));
    selectEntry(list, chosen);
    takeChosenJava();
}

void LaunchSettingsPage::chooseCustomJava()
{
    if (!form_)
        return;
    gui::Form& f = *form_;
    if (!profile_.usesCustomJava()) {
        gui::FileDialogUnit* dialog = f[kFileDialog];
        dialog->title = QString();
        dialog->filter = u"java主程序(java) (java)"_s;
        const QString chosen = dialog->chooseFile();
        if (chosen.isEmpty())
            return;
        const QString path = QFileInfo(chosen).absoluteFilePath();
        WriteSetting(setting::kCustomJavaPath, path);
        lockToCustomJava(path);
    } else {
        WriteSetting(setting::kCustomJavaPath, QString());
        profile_.setCustomJava(QString());
        f[kJavaList]->setEnabled(true);
        f[kChooseJavaButton]->setText(u"自定义Java"_s);
        fillJavaList();
    }
}

void LaunchSettingsPage::fillCoreList()
{
    if (!form_)
        return;
    const QString chosen = ReadSetting(setting::kCoreName);
    QComboBox* list = (*form_)[kCoreList];
    list->clear();
    list->addItem(kDefaultCoreCaption);
    list->addItems(FindCoreJars(ServerFolder()));
    selectEntry(list, chosen);
    takeChosenCore();
}

void LaunchSettingsPage::loadCore()
{
    if (!form_)
        return;
    const QString core = ReadSetting(setting::kCoreName);
    const QString defaultCore = DefaultValue(setting::kCoreName);
    if (!QFileInfo::exists(ServerFolder() + core) && core != defaultCore) {
        (*form_)[kCoreList]->setCurrentIndex(0);
        takeChosenCore();
        ShowBalloon(u"提示"_s, u"原自定义核心已不存在与服务端文件夹中,已切换为默认Start.jar核心"_s, BalloonError, 0);
        WriteSetting(setting::kCoreName, defaultCore);
    } else {
        fillCoreList();
    }
}

void LaunchSettingsPage::installCoreJar()
{
    if (!form_)
        return;
    gui::FileDialogUnit* dialog = (*form_)[kFileDialog];
    dialog->title = QString();
    dialog->filter = u"安装核心(*.jar) (*.jar)"_s;
    const QString chosen = dialog->chooseFile();
    if (!chosen.isEmpty()) {
        const QString name = InstalledCoreName(chosen);
        const QString base = name.chopped(4);
        QDir().mkpath(ServerFolder());
        if (copyReplacing(chosen, ServerFolder() + name))
            ShowBalloon(u"提示"_s, base + u"\r\n核心文件成功安装!"_s, BalloonInformation, 0);
        else
            ShowBalloon(u"错误"_s, base + u"\r\n核心文件安装失败,请检查文件与服务端文件夹"_s, BalloonError, 0);
    }
    fillCoreList();
}

void LaunchSettingsPage::setPropertyMaxPlayers()
{
    if (form_)
        SaveServerProperty(u"max-players"_s, (*form_)[kPlayerLimitEdit]->text());
}

void FillJavaList()
{
    if (LaunchSettingsPage* p = page())
        p->fillJavaList();
}

void ChooseCustomJava()
{
    if (LaunchSettingsPage* p = page())
        p->chooseCustomJava();
}

void FillCoreList()
{
    if (LaunchSettingsPage* p = page())
        p->fillCoreList();
}

void InstallCoreJar()
{
    if (LaunchSettingsPage* p = page())
        p->installCoreJar();
}

void SetPropertyMaxPlayers()
{
    if (LaunchSettingsPage* p = page())
        p->setPropertyMaxPlayers();
}

QStringList FindCoreJars(const QString& folder)
{
    QStringList jars;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& f : files)
        if (f.suffix().compare(u"jar"_s, Qt::CaseInsensitive) == 0)
            jars << f.fileName();
    SortNaturally(jars);
    return jars;
}

QString InstalledCoreName(const QString& chosenPath)
{
    QString name = QFileInfo(chosenPath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return name + u".jar"_s;
}
