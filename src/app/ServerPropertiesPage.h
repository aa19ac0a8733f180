#pragma once

#include "gui/UnitRef.h"

#include <QString>
#include <QStringView>

#include <variant>

enum class PropertiesFormat;
struct PropertyControl;

namespace gui {
class EventRegistry;
class Form;
} // namespace gui

// The server.properties editor: page 2 of the main tabs, the RCON group of
// the toolbox and the value format radios of the launcher settings page.

// The editor's unit of one server.properties key: an edit box for a text
// value, a combo box for a choice.
using PropertyUnit = std::variant<gui::EditRef, gui::ComboRef>;

// The unit of a key of PropertyControls(); nullptr for any other key.
const PropertyUnit* PropertyUnitOf(QStringView key);

// Makes server.properties from the template when it is missing, reads it and
// fills every editor control from it. Filling fires no handler, so loading
// writes nothing. A file that cannot be read leaves the controls as they were
// and the status bar says why.
void LoadServerProperties(gui::Form& form);

// Sets one key of the shared document and saves the file. A refused or failed
// save is told in the status bar; returns whether the file holds the value.
bool SaveServerProperty(const QString& key, const QString& value, int mode = 0, const QString& marker = {});

// The editor's handlers: the change handlers of the property controls (but the
// player limit, which the launch settings own), the password view button and
// the format radios.
class ServerPropertiesPage {
public:
    explicit ServerPropertiesPage(gui::EventRegistry& registry);
    ServerPropertiesPage(const ServerPropertiesPage&) = delete;
    ServerPropertiesPage& operator=(const ServerPropertiesPage&) = delete;

    void attach(gui::Form& form);

private:
    void controlChanged(const PropertyControl& control);
    void chooseFormat(PropertiesFormat format);
    void toggleRconPassword();

    gui::Form* form_ = nullptr;
};

