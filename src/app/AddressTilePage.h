#pragma once

#include <QObject>
#include <QString>

#include <optional>

class PublicAddressLookup;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The dashboard's address tile: the machine's public address as the address
// service tells it, with the server port, for players to connect to.
class AddressTilePage : public QObject {
public:
    AddressTilePage(gui::EventRegistry& registry, PublicAddressLookup& lookup);

    // Shows the lookup's answers on this window from now on.
    void attach(gui::Form& form);

    // The link and the refresh button: starts a lookup unless one is in flight.
    void startLookup();
    // The lookup's answer: nothing when it failed (a warning balloon, the tile
    // as it was). An address takes the link's place and the user is asked
    // whether to copy it with the port.
    void showLookup(const std::optional<QString>& address);
    // The copy button: the address shown and the port to the clipboard.
    void copyServerAddress();

private:
    PublicAddressLookup& lookup_;
    gui::Form* form_ = nullptr;
};
