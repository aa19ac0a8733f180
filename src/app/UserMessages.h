#pragma once

#include <QString>

namespace gui {
class Form;
}

// The caption of a message box that names none of its own.
inline const QString kMessageBoxCaption = QStringLiteral("信息：");
// The title of the balloons that report what was done.
inline const QString kNoticeTitle = QStringLiteral("提示");

// Tells the user that something could not be done: a message box owned by the
// window, OK button, warning icon.
void ShowFailure(gui::Form& form, const QString& text);
// A message box with the OK button and no icon.
void ShowPlainMessage(gui::Form& form, const QString& text);
