#pragma once

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The main tab control's page changes: whatever page becomes visible is
// brought up to date.
void OnMainTabChanged(gui::Form& form);
// The refresh button of the file-manager page: refills the view that shows.
void RefreshFileManager(gui::Form& form);

void InstallFileManagerPageHandlers(gui::EventRegistry& registry);
