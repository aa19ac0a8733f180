#pragma once

struct FileManagerView;

namespace gui {
class Form;
}

// The file-manager page as a list or tree fill decided it: which inner page
// shows, its caption and which of the three view links is bold.
void ShowFileManagerView(gui::Form& form, const FileManagerView& view);
