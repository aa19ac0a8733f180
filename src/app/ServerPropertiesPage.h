#pragma once

namespace gui {
class Form;
}

// Reads server.properties into the property editor of the main window.
void LoadServerProperties(gui::Form& form);
