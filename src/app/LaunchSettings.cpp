#include "app/LaunchSettings.h"
#include "app/AppContext.h"

#include "runtime/LaunchCommand.h"

#include "app/ServerPropertiesPage.h"
#include "core/FileSaving.h"
#include "core/ProgramFolder.h"
#include "core/RegularFile.h"
#include "app/Settings.h"
#include "app/Balloon.h"
#include "app/RunControls.h"
#include "forms/MainWindowUnits.h"
#include "gui/Form.h"
#include "core/NaturalOrder.h"
#include "gui/widgets/FileDialogUnit.h"
#include "platform/JavaLocations.h"
#include "runtime/LaunchProfile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
gui::Form& form()
{
    return *app::mainForm();
}

void lockToCustomJava(const QString& path)
{
    QComboBox* list = form()[forms::kJavaList];
    list->clear();
    list->addItem(path);
    list->setCurrentIndex(0);
    list->setEnabled(false);
    form()[forms::kChooseJavaButton]->setText(u"取消自定义"_s);
    if (LaunchProfile* profile = CurrentLaunchProfile())
        profile->setCustomJava(path);
    TakeChosenJava();
}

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
} // namespace

LaunchProfile* CurrentLaunchProfile()
{
    AppContext* g = app::context();
    return g ? &g->launchProfile : nullptr;
}

void ChangeLaunchInputs(const std::function<void(LaunchInputs&)>& change)
{
    if (LaunchProfile* profile = CurrentLaunchProfile())
        profile->changeInputs(change);
}

void TakeChosenCore()
{
    QComboBox* cores = form()[forms::kCoreList];
    ChangeLaunchInputs([cores](LaunchInputs& in) {
        in.coreIndex = cores->currentIndex();
        in.coreEntry = cores->currentText();
    });
}

void TakeChosenJava()
{
    QComboBox* javas = form()[forms::kJavaList];
    ChangeLaunchInputs([javas](LaunchInputs& in) { in.javaEntry = javas->currentText(); });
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

void FillJavaList()
{
    const QString custom = ReadSetting(setting::kCustomJavaPath);
    if (!custom.isEmpty() && QFileInfo(custom).isFile()) {
        lockToCustomJava(custom);
        return;
    }
    const QString chosen = ReadSetting(setting::kJavaPath);
    QComboBox* list = form()[forms::kJavaList];
    list->clear();
    list->addItem(kDefaultJavaEntry);
    list->addItems(FindJavaInstallations(JavaFolder()));
    selectEntry(list, chosen);
    TakeChosenJava();
}

void ChooseCustomJava()
{
    gui::Form& f = form();
    LaunchProfile* profile = CurrentLaunchProfile();
    if (!profile || !profile->usesCustomJava()) {
        gui::FileDialogUnit* dialog = f[forms::kFileDialog];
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
        profile->setCustomJava(QString());
        f[forms::kJavaList]->setEnabled(true);
        f[forms::kChooseJavaButton]->setText(u"自定义Java"_s);
        FillJavaList();
    }
}

void FillCoreList()
{
    const QString chosen = ReadSetting(setting::kCoreName);
    QComboBox* list = form()[forms::kCoreList];
    list->clear();
    list->addItem(kDefaultCoreCaption);
    list->addItems(FindCoreJars(ServerFolder()));
    selectEntry(list, chosen);
    TakeChosenCore();
}

void InstallCoreJar()
{
    gui::FileDialogUnit* dialog = form()[forms::kFileDialog];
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
    FillCoreList();
}

void SetPropertyMaxPlayers()
{
    SaveServerProperty(u"max-players"_s, form()[forms::kPlayerLimitEdit]->text());
}
