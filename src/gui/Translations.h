#pragma once

namespace gui {

// Qt's own texts (the standard buttons of message boxes, the file dialog, the
// edit boxes' context menus) in Chinese, from the catalogues Qt ships, whatever
// the user's locale: the program's own texts are Chinese and name the buttons
// by their Chinese captions. Installed once per process; false when no
// catalogue could be loaded, in which case Qt's texts stay English.
bool installQtTranslations();

namespace testing {
// Takes the catalogues out again, so a test can see who installs them.
void removeQtTranslations();
} // namespace testing

} // namespace gui
