#pragma once

struct FileManagerView;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The file-manager page: which inner page shows, its caption and which of the
// three view links is bold, as a list or tree fill decided it.
void ShowFileManagerView(gui::Form& form, const FileManagerView& view);

// The main tab control's page changes: whatever page becomes visible is
// brought up to date.
void OnMainTabChanged(gui::Form& form);
// The refresh button of the file-manager page: refills the view that shows.
void RefreshFileManager(gui::Form& form);

void InstallFileManagerPageHandlers(gui::EventRegistry& registry);
