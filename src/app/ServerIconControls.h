#pragma once

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The server icon block of the server.properties page: the picture box, the
// add/replace button and the delete button.
class ServerIconControls {
public:
    explicit ServerIconControls(gui::EventRegistry& registry);
    ServerIconControls(const ServerIconControls&) = delete;
    ServerIconControls& operator=(const ServerIconControls&) = delete;

    void attach(gui::Form& form);

    // Shows the icon file as it is now: its picture, "更换" and the delete
    // button enabled with an icon; an empty picture, "添加" and the button
    // disabled without.
    void showCurrent();
    // The add button: a chosen 64 x 64 PNG becomes the icon.
    void choose();
    // The delete button: removes the icon after a question; refused while the
    // server is online.
    void remove();

private:
    bool askToDelete();

    gui::Form* form_ = nullptr;
};

// Shows the main window's icon block as the icon file is now; nothing while
// there is none.
void ShowServerIconState();
