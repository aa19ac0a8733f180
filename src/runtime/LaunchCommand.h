#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The values of the launch controls on the page "本体设置", as the start and the
// start scripts read them.
struct LaunchInputs {
    QString javaEntry;       // text of the selected entry of 组合框_Java列表
    bool d64 = false;        // 选择框_d64模式
    bool dfml = false;       // 选择框_dfml模式
    QString extraParameters; // 编辑框_额外启动参数, as typed
    QString maxMemory;       // 编辑框_最大内存, as typed
    QString minMemory;       // 编辑框_最小内存, as typed
    QString memoryUnit;      // selected entry of 组合框_内存单位: "M" or "G"
    int coreIndex = 0;       // selected index of 组合框_服务端核心列表 (-1: none)
    QString coreEntry;       // text of its selected entry

    bool operator==(const LaunchInputs&) const = default;
};

// Entry 0 of the Java list: the "java" found through the search path.
inline const QString kDefaultJavaEntry = QStringLiteral("默认使用 [JAVA] 环境");
// The core that entry 0 of the core list stands for.
inline const QString kDefaultCoreName = QStringLiteral("start.jar");

// "-d64 ", "-Dfml.ignorePatchDiscrepancies=true " (wins when both are checked) or "".
QString ModeOption(const LaunchInputs& inputs);
// Whether the memory options are given: neither box holds "0"; an empty box
// counts as 0, since "-XmxM" would keep Java from starting.
bool HasMemoryOptions(const LaunchInputs& inputs);
// A memory value read from config.ini: kept when it is digits only, the empty
// text otherwise (the memory boxes take nothing but the digits 0-9).
QString MemoryValueFromSetting(const QString& stored);
// The two words "-Xmx" + max + unit and "-Xms" + min + unit, or none without
// memory options.
QStringList MemoryOptionWords(const LaunchInputs& inputs);
// "-Xmx" + max + unit + " -Xms" + min + unit + " ", or "" without memory options.
QString MemoryOptions(const LaunchInputs& inputs);
// The extra parameters followed by one space, or "" when the box is empty.
QString ExtraParametersPart(const LaunchInputs& inputs);
// The jar to run: "start.jar" for entry 0, the selected entry's text otherwise,
// "" when no entry is selected.
QString CoreFileName(const LaunchInputs& inputs);

// The server's command line, both as one text and as the program and arguments
// that are started (never through a shell).
struct LaunchCommand {
    // Java, one space, mode option, extra parameters, memory options and
    // "-jar " + core + " nogui"; a chosen Java in double quotes.
    QString commandLine;
    // The chosen Java's path, or "java" to be found through the search path.
    QString program;
    // The same pieces as words: the extra parameters split as a shell splits
    // them; each memory option one word; the core name always one word (an empty
    // word when no core is selected, which Java reports as an unusable jar file).
    QStringList arguments;
    // False when the extra parameters hold an unterminated quote: the arguments
    // are then not usable and the start must be refused.
    bool argumentsValid = true;
};

// The chosen Java is used when its entry is not the default one and fileExists
// says a file of that path is there; otherwise "java".
LaunchCommand BuildLaunchCommand(const LaunchInputs& inputs,
                                 const std::function<bool(const QString&)>& fileExists);
