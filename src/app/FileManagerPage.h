#pragma once

namespace gui {
class EventRegistry;
}

// The main tab control's page changes: the lists of a page are brought up to
// date when it is shown.
void OnMainTabChanged(int page);
void InstallFileManagerPageHandlers(gui::EventRegistry& registry);
