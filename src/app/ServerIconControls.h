#pragma once

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The server icon block of the server.properties page: the picture box, the
// add/replace button and the delete button.

// Shows the icon file as it is now: its picture, "更换" and the delete button
// enabled with an icon; an empty picture, "添加" and the button disabled without.
void ShowServerIconState(gui::Form& form);

// The add button: a chosen 64 x 64 PNG becomes the icon.
void ChooseServerIcon(gui::Form& form);
// The delete button: removes the icon after a question; refused while the
// server is online.
void DeleteServerIcon(gui::Form& form);

void InstallServerIconHandlers(gui::EventRegistry& registry);
