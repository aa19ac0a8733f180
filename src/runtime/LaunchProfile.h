#pragma once

#include "runtime/LaunchCommand.h"

#include <QObject>

// Everything a start of the server needs, as the user set it: the launch
// inputs of the page "本体设置", the encoding commands are sent in and the
// custom Java the list is locked to. The settings handlers keep it current as
// they write config.ini; the start, a restart and a crash restart read it,
// window or no window.
class LaunchProfile : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const LaunchInputs& inputs() const { return inputs_; }
    void setInputs(const LaunchInputs& inputs);
    // Changes some of the inputs: `change` is given them as they are.
    void changeInputs(const std::function<void(LaunchInputs&)>& change);

    // Commands go to the server in GBK instead of UTF-8.
    bool gbkCommands() const { return gbkCommands_; }
    void setGbkCommands(bool gbk);

    // The Java the list is locked to; empty while the list offers the found ones.
    const QString& customJava() const { return customJava_; }
    bool usesCustomJava() const { return !customJava_.isEmpty(); }
    void setCustomJava(const QString& path);

    // The command of a start with these inputs.
    LaunchCommand command(const std::function<bool(const QString&)>& fileExists) const;

Q_SIGNALS:
    void changed();

private:
    LaunchInputs inputs_;
    bool gbkCommands_ = false;
    QString customJava_;
};
